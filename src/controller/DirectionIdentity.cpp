/*
 * Expands the registration macro over the header's list of directions.
 */
#include "DirectionIdentity.h"

JRV_IDENTITY_REGISTRATION(DirectionIdentity, JRV_DIRECTION_IDENTITIES);
