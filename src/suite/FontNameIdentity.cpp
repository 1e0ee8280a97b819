/*
 * Registers the font families and keys each one's list indent adjustment by name.
 */
#include "FontNameIdentity.h"

JRV_IDENTITY_REGISTRATION(FontNameIdentity, JRV_FONT_NAME_IDENTITIES);

QHash<QString, qreal> FontNameIdentity::listIndentAdjustments()
{
    return {{ARIAL->name(), -21}, {COURIER_NEW->name(), -12}, {GEORGIA->name(), -18}};
}
