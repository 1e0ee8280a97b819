/*
 * Keeps the name registry that each state joins as it is constructed.
 */
#include "StateIdentity.h"

namespace {
NameRegistry<StateIdentity>& registry()
{
    static NameRegistry<StateIdentity> instance;
    return instance;
}
}

StateIdentity::StateIdentity(const QString& name) : NamedIdentity(name)
{
    // Checked before add(), which would make the lookup find this object.
    Q_ASSERT_X(registry().lookup(name) == nullptr, "StateIdentity", "two states share a name");
    registry().add(this);
}

const StateIdentity* StateIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
