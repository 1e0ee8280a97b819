/*
 * Applies the registration macro to the tide list in the header.
 */
#include "TideIdentity.h"

JRV_IDENTITY_REGISTRATION(TideIdentity, JRV_TIDE_IDENTITIES);
