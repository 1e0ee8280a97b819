/*
 * Applies the registration macro to the header's font family list.
 */
#include "FontNameIdentity.h"

JRV_IDENTITY_REGISTRATION(FontNameIdentity, JRV_FONT_NAME_IDENTITIES);
