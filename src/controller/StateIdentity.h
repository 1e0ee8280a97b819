#pragma once
#include "NamedIdentity.h"

// The key of a navigation state. It has no constants of its own: the application's states
// derive from it and register in its name registry, which restoring the saved navigation
// stack reads.
class StateIdentity : public NamedIdentity {
public:
    // The state registered under the name (this class or a derived one), or nullptr.
    static const StateIdentity* lookup(const QString& name);

protected:
    // Registers the new constant under its name.
    explicit StateIdentity(const QString& name);
};
