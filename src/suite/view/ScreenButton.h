#pragma once
#include <QColor>
#include <QString>

class ButtonSkin;
class QAbstractButton;
class QWidget;
class SkinnedButton;

// The buttons that the session screens place themselves (count, reset and summary buttons):
// a skinned face with a bold caption in a colour of the screen's, at a size that follows the
// screen's scale.
namespace ScreenButton {
SkinnedButton* make(const ButtonSkin* skin, const QString& name, const QColor& caption, QWidget* parent);
// The caption bold at `pixelSize` times `scale` pixels.
void scaleCaption(QAbstractButton* button, int pixelSize, double scale);
}  // namespace ScreenButton
