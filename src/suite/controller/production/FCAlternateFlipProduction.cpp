#include "FCAlternateFlipProduction.h"

#include "IdentityAliases.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FCAlternateFlipProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    if (!ProductionSupport::checkState(machine, ProductionSupport::location("FCAlternateFlipProduction"),
                                       {S::FC_ANSWER}))
        return false;
    // The answer entry takes the question's other flip, whose reverse turns the card back the
    // other way.
    //   before: …, (question, …), (answer, next)
    //   after:  …, (question, …), (answer, next alt), then popped with its flip
    machine.popHistory();
    machine.pushHistory(BackTrack(S::FC_ANSWER, JRVSuiteCommandIdentity::NEXT_ALT));
    machine.popHistoryWithAnimation();
    return true;
}
