#pragma once
#include "NamedIdentity.h"

// The key of a production in the engine's production table; used only as a map key, so it
// has no name registry. The application's keys derive from it.
class ProductionIdentity : public NamedIdentity {
protected:
    explicit ProductionIdentity(const QString& name) : NamedIdentity(name) {}
};
