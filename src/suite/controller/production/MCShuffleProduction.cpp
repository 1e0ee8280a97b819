#include "MCShuffleProduction.h"

#include "SessionSteps.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool MCShuffleProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::replaceBreakdown(machine, JRVSuiteStateIdentity::MC_BD_ORDERED,
                                          JRVSuiteStateIdentity::MC_BD_SHUFFLED,
                                          ProductionSupport::location("MCShuffleProduction"));
}
