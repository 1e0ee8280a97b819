#pragma once
#include <QColor>
#include <QPushButton>

class ButtonSkin;

// A push button that can wear a skin. Without one it is the platform's stock button.
// The face shown: the selected face while checked (the down face where the skin has none),
// the down face while pressed, else the up face, all at half opacity while the button is
// disabled. The caption is centred in the contents
// rectangle, so margins keep it clear of an emblem on the face.
class SkinnedButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr QRgb NEUTRAL_CHROME = 0xDDDDDD;

    explicit SkinnedButton(QWidget* parent = nullptr);
    SkinnedButton(const ButtonSkin* skin, const QString& text, QWidget* parent = nullptr);
    // A button that stays checked when tapped, until tapped again (or another of its
    // exclusive group is).
    static SkinnedButton* checkable(const ButtonSkin* skin, const QString& text, QWidget* parent = nullptr);

    const ButtonSkin* skin() const { return _skin; }
    void setSkin(const ButtonSkin* skin);
    // The chrome colour that tinted skins take; 0xDDDDDD leaves the faces in their own colours.
    QColor chromeColor() const { return _chrome; }
    void setChromeColor(const QColor& color);
    // Whether the faces are painted tinted now: decided from the chrome colour at each paint,
    // so a face not shown while the colour changed never keeps an old tint.
    bool colorized() const;

    QString currentFace() const;
    // A face picture as this button paints it (tint applied), at a size in device pixels: its
    // two halves at the size's height keep their proportions and the gap between them repeats
    // the middle column.
    QImage faceImage(const QString& face, const QSize& size) const;
    // The caption's font at its full size: the skin's size (times the label scale) and weight
    // over the button's font.
    QFont labelFont() const;
    // Shrinks the caption with the rest of a smaller layout: a skin's own size, the margins and
    // the smallest size a caption too wide is drawn in; 1 by default.
    double labelScale() const { return _labelScale; }
    void setLabelScale(double scale);
    // The width at which the caption shows whole in its full-sized font.
    int captionWidth() const;
    // The caption as a skinned button draws it: whole, or elided where even its smallest size
    // does not fit.
    QString shownCaption() const;
    // The pixel size the caption would be drawn in to fit the button, before any limit.
    int fittedCaptionSize() const;
    // The largest pixel size the caption is drawn in, so that a row's captions of one skin
    // can share one size; 0 for none.
    int captionSizeLimit() const { return _captionSizeLimit; }
    void setCaptionSizeLimit(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The face's picture at a height, tinted as this button paints it, from which faces of
    // every width are put together (cached).
    QImage facePicture(const QString& face, int height) const;
    // The label font, made smaller where the caption would not fit the button's width, and
    // within the limit.
    QFont fittedLabelFont() const;
    QFont fittingLabelFont() const;
    int labelMargin() const;
    int smallestLabelSize() const;

    const ButtonSkin* _skin = nullptr;
    QColor _chrome = QColor(NEUTRAL_CHROME);
    double _labelScale = 1;
    int _captionSizeLimit = 0;
};
