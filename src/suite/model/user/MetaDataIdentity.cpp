/*
 * Expands the registration macro over the same tag list as the header.
 */
#include "suite/model/user/MetaDataIdentity.h"

JRV_IDENTITY_REGISTRATION(MetaDataIdentity, JRV_META_DATA_IDENTITIES);
