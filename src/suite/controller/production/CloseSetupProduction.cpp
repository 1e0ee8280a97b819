#include "CloseSetupProduction.h"

#include "Log.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"

bool CloseSetupProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    if (!machine.peekHistory())
        return false;
    // The screen that opened the setup, where the pop back stops.
    const std::optional<BackTrack> opener = machine.peekBeneath();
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
