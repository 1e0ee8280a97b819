#include "CommandIdentity.h"

const CommandIdentity* CommandIdentity::START_UP = nullptr;
const CommandIdentity* CommandIdentity::AUTO_FORWARD = nullptr;
const CommandIdentity* CommandIdentity::AUTO_REVERSE = nullptr;
const CommandIdentity* CommandIdentity::NOP = nullptr;

namespace {
NameRegistry<CommandIdentity>& registry()
{
    static NameRegistry<CommandIdentity> instance;
    return instance;
}
QList<const CommandIdentity*> allConstants;
}

CommandIdentity::CommandIdentity(const QString& name) : NamedIdentity(name)
{
    Q_ASSERT_X(registry().lookup(name) == nullptr, "CommandIdentity", "two commands share a name");
    registry().add(this);
}

void CommandIdentity::registerAll()
{
    if (!allConstants.isEmpty())
        return;
    auto make = [](const char* name) {
        auto* identity = new CommandIdentity(QString::fromLatin1(name));
        allConstants.append(identity);
        return identity;
    };
    START_UP = make("<start>");
    AUTO_FORWARD = make("<auto>");
    AUTO_REVERSE = make("<otua>");
    NOP = make("no operation");
}

const QList<const CommandIdentity*>& CommandIdentity::all()
{
    return allConstants;
}

const CommandIdentity* CommandIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
