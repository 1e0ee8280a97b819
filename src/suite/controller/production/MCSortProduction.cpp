#include "MCSortProduction.h"

#include "SessionSteps.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool MCSortProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::replaceBreakdown(machine, JRVSuiteStateIdentity::MC_BD_SHUFFLED,
                                          JRVSuiteStateIdentity::MC_BD_ORDERED,
                                          ProductionSupport::location("MCSortProduction"));
}
