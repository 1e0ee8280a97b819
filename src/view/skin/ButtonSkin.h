#pragma once
#include <QColor>
#include <QString>

// A button's dress: the pictures of its faces and the style of its caption. A skin with no
// label colour keeps the platform's caption style. Tinted skins take the button's chrome
// colour: 0xDDDDDD leaves the faces in their own colours.
class ButtonSkin {
public:
    virtual ~ButtonSkin() = default;

    QString upFace;       // artwork name, e.g. "Buttons/YellowButton"
    QString downFace;
    QString selectedFace; // empty: no selected face
    QColor labelColor;    // invalid: the platform's
    int labelSize = 0;    // pixels; 0: the button's font size
    bool labelBold = false;
    bool tinted = true;

protected:
    ButtonSkin() = default;
};

// The yellow toolbar face; toolbar buttons that still wear the stock skin get it.
class YellowButtonSkin : public ButtonSkin {
public:
    static const YellowButtonSkin* instance();

private:
    YellowButtonSkin();
};

// Yellow check-mark face (good pile).
class CheckmarkButtonSkin : public ButtonSkin {
public:
    static const CheckmarkButtonSkin* instance();

private:
    CheckmarkButtonSkin();
};

// Yellow cross face (bad pile).
class RedXButtonSkin : public ButtonSkin {
public:
    static const RedXButtonSkin* instance();

private:
    RedXButtonSkin();
};
