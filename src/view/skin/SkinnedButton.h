#pragma once
#include <QColor>
#include <QPushButton>

class ButtonSkin;

// A push button that can wear a skin. Without one it is the platform's stock button.
class SkinnedButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr QRgb NEUTRAL_CHROME = 0xDDDDDD;

    explicit SkinnedButton(QWidget* parent = nullptr);

    const ButtonSkin* skin() const { return _skin; }
    void setSkin(const ButtonSkin* skin);
    QColor chromeColor() const { return _chrome; }
    void setChromeColor(const QColor& color);

    // The face picture as painted now (tint applied), at the given size.
    QImage faceImage(const QString& face, const QSize& size) const;
    QString currentFace() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ButtonSkin* _skin = nullptr;
    QColor _chrome = QColor(NEUTRAL_CHROME);
};
