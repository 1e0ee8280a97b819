#pragma once
#include "NamedIdentity.h"

// Tag names of the per-question values kept in the user database.
#define JRV_META_DATA_IDENTITIES(X) X(STATE, "State") /* the question's latest study state letter */

class MetaDataIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(MetaDataIdentity, JRV_META_DATA_IDENTITIES);

private:
    explicit MetaDataIdentity(const QString& name) : NamedIdentity(name) {}
};
