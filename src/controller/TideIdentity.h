#pragma once
#include "NamedIdentity.h"

// Page-turn tides: IN turns the new page in over the old one, OUT turns the old page away.
#define JRV_TIDE_IDENTITIES(X) \
    X(NONE, "none")            \
    X(IN, "in")                \
    X(OUT, "out")

class TideIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(TideIdentity, JRV_TIDE_IDENTITIES);

private:
    explicit TideIdentity(const QString& name) : NamedIdentity(name) {}
};
