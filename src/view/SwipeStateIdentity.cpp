/*
 * Hands the header's list of states to the registration macro.
 */
#include "SwipeStateIdentity.h"

JRV_IDENTITY_REGISTRATION(SwipeStateIdentity, JRV_SWIPE_STATE_IDENTITIES);
