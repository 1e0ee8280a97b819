/*
 * Creates the skinned buttons that screens place by hand and sizes their captions. make leaves the
 * text empty and the font size alone, so the caller sets the caption and runs scaleCaption from
 * its layout code whenever the scale changes.
 */
#include "ScreenButton.h"

#include "view/skin/SkinnedButton.h"

#include <algorithm>

namespace ScreenButton {

SkinnedButton* make(const ButtonSkin* skin, const QString& name, const QColor& caption, QWidget* parent)
{
    auto* b = new SkinnedButton(skin, QString(), parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, caption);
    b->setPalette(pal);
    return b;
}

void scaleCaption(QAbstractButton* button, int pixelSize, double scale)
{
    QFont f = button->font();
    f.setPixelSize(std::max(1, qRound(pixelSize * scale)));
    f.setBold(true);
    button->setFont(f);
}

}  // namespace ScreenButton
