#include "FCSortProduction.h"

#include "SessionSteps.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FCSortProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::replaceBreakdown(machine, JRVSuiteStateIdentity::FC_BD_SHUFFLED,
                                          JRVSuiteStateIdentity::FC_BD_ORDERED,
                                          ProductionSupport::location("FCSortProduction"));
}
