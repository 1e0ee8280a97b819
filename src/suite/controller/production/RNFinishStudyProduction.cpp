#include "RNFinishStudyProduction.h"

#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "Log.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool RNFinishStudyProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    const QString location = ProductionSupport::location("RNFinishStudyProduction");
    if (!ProductionSupport::checkState(machine, location, {S::RN_SUMMARY}))
        return false;
    if (!ProductionSupport::isBelowTop(machine, S::RN_BD_2_CARD)) {
        Log::it().error(location,
                        QStringLiteral("Failed executing production because the history holds no entry of the state: ")
                            + S::RN_BD_2_CARD->name());
        return false;
    }
    // The finished notes go: closing the summary fades back through the to-card entry.
    //   before: …, (to-card, …), (note, …), (end of study, done), (summary, <auto>)
    //   after:  …, (to-card, …), (summary, close)
    machine.popHistory();
    while (machine.currentState() != S::RN_BD_2_CARD)
        machine.popHistory();
    machine.pushHistory(BackTrack(S::RN_SUMMARY, JRVSuiteCommandIdentity::CLOSE));
    machine.newInput(CommandIdentity::NOP);
    return true;
}
