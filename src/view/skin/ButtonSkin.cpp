#include "ButtonSkin.h"

YellowButtonSkin::YellowButtonSkin()
{
    upFace = QStringLiteral("Buttons/YellowButton");
    downFace = QStringLiteral("Buttons/LtYellowButton");
    labelColor = QColor(0x002B4E);
}

const YellowButtonSkin* YellowButtonSkin::instance()
{
    static const YellowButtonSkin* skin = new YellowButtonSkin;
    return skin;
}

CheckmarkButtonSkin::CheckmarkButtonSkin()
{
    upFace = QStringLiteral("Buttons/YellowCheckButton");
    downFace = QStringLiteral("Buttons/LtYellowCheckButton");
    labelColor = QColor(0x007F00);
    labelSize = 28;
    labelBold = true;
}

const CheckmarkButtonSkin* CheckmarkButtonSkin::instance()
{
    static const CheckmarkButtonSkin* skin = new CheckmarkButtonSkin;
    return skin;
}

RedXButtonSkin::RedXButtonSkin()
{
    upFace = QStringLiteral("Buttons/YellowXButton");
    downFace = QStringLiteral("Buttons/LtYellowXButton");
    labelColor = QColor(0x7F0000);
    labelSize = 28;
    labelBold = true;
}

const RedXButtonSkin* RedXButtonSkin::instance()
{
    static const RedXButtonSkin* skin = new RedXButtonSkin;
    return skin;
}
