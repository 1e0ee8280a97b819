// The rows of a navigation state: shift, unshift and reduce.
#include "CommandIdentity.h"
#include "Log.h"
#include "controller/BackTrack.h"
#include "controller/IProduction.h"
#include "controller/ReduceStateTransition.h"
#include "controller/ShiftStateTransition.h"
#include "controller/StateMachine.h"
#include "controller/UnshiftStateTransition.h"

// The input is stored in the entry because a later pop uses it to find this row and its animation.
// The answer is true even if the driver fails, as the machine then ends the chain itself.
bool ShiftStateTransition::performWith(StateMachine& machine, const CommandIdentity* input, const QVariant&) const
{
    machine.pushHistoryWithAnimation(BackTrack(_nextState, input));
    return true;
}

// The received input is not used: the backward animation is chosen by the input stored in the
// removed entry.
bool UnshiftStateTransition::performWith(StateMachine& machine, const CommandIdentity*, const QVariant&) const
{
    machine.popHistoryWithAnimation();
    return true;
}

bool ReduceStateTransition::performWith(StateMachine& machine, const CommandIdentity* input, const QVariant& info) const
{
    IProduction* production = machine.lookupProduction(_production);
    if (production == nullptr) {
        Log::it().error(
            QStringLiteral("ReduceStateTransition:performWith"),
            QStringLiteral("Failed performing reduce operation on input '%1' because the production was not found.")
                .arg(input != nullptr ? input->name() : QString()));
        // For an automatic input or NOP this false makes newInput() end the chain.
        return false;
    }
    return production->execute(machine, input, info);
}
