#include "State.h"

#include "CommandIdentity.h"
#include "Log.h"
#include "controller/StateTransition.h"

bool State::processFor(StateMachine& machine, const CommandIdentity* input, const QVariant& info) const
{
    // Keep the row alive on its own: the table is never changed, but a production may run long.
    const std::shared_ptr<const StateTransition> row = _transitions.value(input);
    if (row)
        return row->performWith(machine, input, info);
    if (!CommandIdentity::isAutomatic(input) && input != CommandIdentity::NOP)
        Log::it().error(QStringLiteral("State:processFor"),
                        QStringLiteral("Failed processing input '%1' because a matching transition was not found.")
                            .arg(input != nullptr ? input->name() : QString()));
    return false;
}

const StateTransition* State::transitionFor(const CommandIdentity* input) const
{
    return _transitions.value(input).get();
}
