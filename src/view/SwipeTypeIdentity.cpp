/*
 * Hands the header's list of gestures to the registration macro.
 */
#include "SwipeTypeIdentity.h"

JRV_IDENTITY_REGISTRATION(SwipeTypeIdentity, JRV_SWIPE_TYPE_IDENTITIES);
