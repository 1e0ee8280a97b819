#include "FCShuffleProduction.h"

#include "SessionSteps.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FCShuffleProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::replaceBreakdown(machine, JRVSuiteStateIdentity::FC_BD_ORDERED,
                                          JRVSuiteStateIdentity::FC_BD_SHUFFLED,
                                          ProductionSupport::location("FCShuffleProduction"));
}
