#pragma once
#include "NamedIdentity.h"

// Base of the screen keys (JRVSuiteViewIdentity derives from it). No name registry.
class ViewIdentity : public NamedIdentity {
protected:
    explicit ViewIdentity(const QString& name) : NamedIdentity(name) {}
};
