#pragma once
#include <QColor>
#include <QString>

// A button's dress: the pictures of its faces and the style of its caption. A skin with no
// label colour or size keeps the button's own. Tinted skins take the button's chrome colour:
// 0xDDDDDD leaves the faces in their own colours.
class ButtonSkin {
public:
    struct Faces {
        QString up = {};        // artwork name, e.g. "Buttons/YellowButton"
        QString down = {};      // while pressed
        QString selected = {};  // while checked; empty: the down face
    };
    struct Label {
        QColor color = {};  // invalid: the button's palette
        int pixelSize = 0;  // 0: the button's font size
        bool bold = false;
    };

    virtual ~ButtonSkin() = default;
    ButtonSkin(const ButtonSkin&) = delete;
    ButtonSkin& operator=(const ButtonSkin&) = delete;

    const QString upFace;
    const QString downFace;
    const QString selectedFace;
    const QColor labelColor;
    const int labelSize;
    const bool labelBold;
    const bool tinted;

protected:
    ButtonSkin(const Faces& faces, const Label& label, bool tinted);
};

// One shared, immutable instance per skin class.
template <class Self>
class SharedButtonSkin : public ButtonSkin {
public:
    static const Self* instance()
    {
        static const Self* skin = new Self;
        return skin;
    }

protected:
    using ButtonSkin::ButtonSkin;
};

// The yellow toolbar face; toolbar buttons that still wear the stock skin get it.
class YellowButtonSkin : public SharedButtonSkin<YellowButtonSkin> {
    friend class SharedButtonSkin<YellowButtonSkin>;
    YellowButtonSkin();
};

// Yellow face with a green caption (the good pile).
class CheckmarkButtonSkin : public SharedButtonSkin<CheckmarkButtonSkin> {
    friend class SharedButtonSkin<CheckmarkButtonSkin>;
    CheckmarkButtonSkin();
};

// Yellow face with a red caption (the bad pile).
class RedXButtonSkin : public SharedButtonSkin<RedXButtonSkin> {
    friend class SharedButtonSkin<RedXButtonSkin>;
    RedXButtonSkin();
};

// The plain blue face.
class BlueButtonSkin : public SharedButtonSkin<BlueButtonSkin> {
    friend class SharedButtonSkin<BlueButtonSkin>;
    BlueButtonSkin();
};

// Large blue face with a cross at its left; the caption leaves room for it with leading spaces.
class RedXBlueButtonSkin : public SharedButtonSkin<RedXBlueButtonSkin> {
    friend class SharedButtonSkin<RedXBlueButtonSkin>;
    RedXBlueButtonSkin();
};

// Large blue face with a check mark at its left.
class CheckBlueButtonSkin : public SharedButtonSkin<CheckBlueButtonSkin> {
    friend class SharedButtonSkin<CheckBlueButtonSkin>;
    CheckBlueButtonSkin();
};

// A segment of a button bar: the blue faces, the lighter one for the selected segment, never tinted.
class BlueButtonBarButtonSkin : public SharedButtonSkin<BlueButtonBarButtonSkin> {
    friend class SharedButtonSkin<BlueButtonBarButtonSkin>;
    BlueButtonBarButtonSkin();
};

// The skin of a segmented button bar: which skin its first, middle and last segments wear.
class ButtonBarSkin {
public:
    virtual ~ButtonBarSkin() = default;
    const ButtonSkin* const firstButton;
    const ButtonSkin* const middleButton;
    const ButtonSkin* const lastButton;

    // The skin of segment `index` of `count`.
    const ButtonSkin* segment(int index, int count) const;

protected:
    ButtonBarSkin(const ButtonSkin* first, const ButtonSkin* middle, const ButtonSkin* last);
};

class BlueButtonBarSkin : public ButtonBarSkin {
public:
    static const BlueButtonBarSkin* instance();

private:
    BlueButtonBarSkin();
};
