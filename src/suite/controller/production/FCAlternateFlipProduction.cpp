#include "FCAlternateFlipProduction.h"

#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

using S = JRVSuiteStateIdentity;

bool FCAlternateFlipProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    if (!ProductionSupport::checkState(machine, ProductionSupport::location("FCAlternateFlipProduction"),
                                       {S::FC_ANSWER}))
        return false;
    machine.popHistory();
    machine.pushHistory(BackTrack(S::FC_ANSWER, JRVSuiteCommandIdentity::NEXT_ALT));
    machine.popHistoryWithAnimation();
    return true;
}
