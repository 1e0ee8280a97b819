/*
 * Fills in the fixed data of the button skins: which pictures a button shows and how its caption
 * looks. Nothing is drawn or loaded here; a skin holds picture names, and the painting button
 * looks them up. Each skin class passes its data once, when its shared instance is first asked
 * for, and the bar skin picks among such instances by segment position.
 */
#include "ButtonSkin.h"

namespace {
const bool TINTED = true;
const ButtonSkin::Label OWN_LABEL{};
}  // namespace

ButtonSkin::ButtonSkin(const Faces& faces, const Label& label, bool tint)
    : upFace(faces.up), downFace(faces.down), selectedFace(faces.selected), labelColor(label.color),
      labelSize(label.pixelSize), labelBold(label.bold), tinted(tint)
{
}

// A colour alone leaves the label size at 0 and bold off, so the caption keeps the button's own
// font.
YellowButtonSkin::YellowButtonSkin()
    : SharedButtonSkin({QStringLiteral("Buttons/YellowButton"), QStringLiteral("Buttons/LtYellowButton")},
                       {QColor(0x002B4E)}, TINTED)
{
}

CheckmarkButtonSkin::CheckmarkButtonSkin()
    : SharedButtonSkin({QStringLiteral("Buttons/YellowCheckButton"), QStringLiteral("Buttons/LtYellowCheckButton")},
                       {QColor(0x007F00), 28, true}, TINTED)
{
}

RedXButtonSkin::RedXButtonSkin()
    : SharedButtonSkin({QStringLiteral("Buttons/YellowXButton"), QStringLiteral("Buttons/LtYellowXButton")},
                       {QColor(0x7F0000), 28, true}, TINTED)
{
}

BlueButtonSkin::BlueButtonSkin()
    : SharedButtonSkin({QStringLiteral("Buttons/BlueButton"), QStringLiteral("Buttons/LtBlueButton")}, OWN_LABEL,
                       TINTED)
{
}

RedXBlueButtonSkin::RedXBlueButtonSkin()
    : SharedButtonSkin({QStringLiteral("Buttons/BlueXButton"), QStringLiteral("Buttons/LtBlueXButton")}, OWN_LABEL,
                       TINTED)
{
}

CheckBlueButtonSkin::CheckBlueButtonSkin()
    : SharedButtonSkin({QStringLiteral("Buttons/BlueCheckButton"), QStringLiteral("Buttons/LtBlueCheckButton")},
                       OWN_LABEL, TINTED)
{
}

BlueButtonBarButtonSkin::BlueButtonBarButtonSkin()
    : SharedButtonSkin({QStringLiteral("Buttons/BlueButton"), QStringLiteral("Buttons/LtBlueButton"),
                        QStringLiteral("Buttons/LtBlueButton")},
                       OWN_LABEL, !TINTED)
{
}

ButtonBarSkin::ButtonBarSkin(const ButtonSkin* first, const ButtonSkin* middle, const ButtonSkin* last)
    : firstButton(first), middleButton(middle), lastButton(last)
{
}

// The first test wins, so a bar with a single segment wears the first skin. With count 4, index 0
// gets the first skin, 1 and 2 the middle one, 3 the last.
const ButtonSkin* ButtonBarSkin::segment(int index, int count) const
{
    if (index <= 0)
        return firstButton;
    return index >= count - 1 ? lastButton : middleButton;
}

BlueButtonBarSkin::BlueButtonBarSkin()
    : ButtonBarSkin(BlueButtonBarButtonSkin::instance(), BlueButtonBarButtonSkin::instance(),
                    BlueButtonBarButtonSkin::instance())
{
}

const BlueButtonBarSkin* BlueButtonBarSkin::instance()
{
    // Built on the first call and never deleted, as are the segment skins it points to.
    static const BlueButtonBarSkin* skin = new BlueButtonBarSkin;
    return skin;
}
