#include "CloseSetupProduction.h"

#include "Log.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"

bool CloseSetupProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    // A look beneath the setup entry; the stack is as it was until the pop back to that screen.
    const std::optional<BackTrack> setup = machine.popHistory();
    if (!setup)
        return false;
    const std::optional<BackTrack> opener = machine.peekHistory();
    machine.pushHistory(*setup);
    if (!opener) {
        // Only a damaged stack can hold a setup screen with nothing beneath it.
        Log::it().error(
            QStringLiteral("CloseSetupProduction:execute"),
            QStringLiteral("Failed executing production because the setup screen has no screen beneath it."));
        return false;
    }
    machine.popHistoryWithAnimation(opener->state());
    return true;
}
