/*
 * Registers the toolbar constants from the list in the header.
 */
#include "JRVSuiteToolbarIdentity.h"

JRV_IDENTITY_REGISTRATION(JRVSuiteToolbarIdentity, JRV_SUITE_TOOLBAR_IDENTITIES);
