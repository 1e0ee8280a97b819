/*
 * Hands the command list to the shared registration macro.
 */
#include "JRVSuiteCommandIdentity.h"

JRV_IDENTITY_REGISTRATION(JRVSuiteCommandIdentity, JRV_SUITE_COMMAND_IDENTITIES);
