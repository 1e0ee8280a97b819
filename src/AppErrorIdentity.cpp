/*
 * Applies the shared registration macro to the header's list of error keys.
 */
#include "AppErrorIdentity.h"

JRV_IDENTITY_REGISTRATION(AppErrorIdentity, JRV_APP_ERROR_IDENTITIES);
