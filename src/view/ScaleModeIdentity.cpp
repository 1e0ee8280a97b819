/*
 * Expands the registration macro over the header's list of scale modes.
 */
#include "ScaleModeIdentity.h"

JRV_IDENTITY_REGISTRATION(ScaleModeIdentity, JRV_SCALE_MODE_IDENTITIES);
