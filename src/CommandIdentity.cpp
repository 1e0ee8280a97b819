/*
 * Keeps the single name registry that the constructor fills and lookup() reads, shared by the
 * engine's inputs and the commands derived from them.
 */
#include "CommandIdentity.h"

namespace {
NameRegistry<CommandIdentity>& registry()
{
    // Made on first use, so it exists before the first constant registers itself.
    static NameRegistry<CommandIdentity> instance;
    return instance;
}
}

CommandIdentity::CommandIdentity(const QString& name) : NamedIdentity(name)
{
    // Must come before add(), or the constant would find its own name.
    Q_ASSERT_X(registry().lookup(name) == nullptr, "CommandIdentity", "two commands share a name");
    registry().add(this);
}

JRV_IDENTITY_REGISTRATION(CommandIdentity, JRV_COMMAND_IDENTITIES);

const CommandIdentity* CommandIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
