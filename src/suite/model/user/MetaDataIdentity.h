#pragma once
#include "NamedIdentity.h"

// Tag names of the per-question values kept in the user database.
class MetaDataIdentity : public NamedIdentity {
public:
    // "State": the question's latest study state letter.
    static const MetaDataIdentity* STATE;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();

private:
    explicit MetaDataIdentity(const QString& name) : NamedIdentity(name) {}
};
