#include "FEQuitSummaryProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FEQuitSummaryProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::quitSummary(machine, JRVSuiteApplicationIdentity::JRV_TEMRIC,
                                     JRVSuiteStateIdentity::FE_SUMMARY, JRVSuiteStateIdentity::FE_SPLASH,
                                     JRVSuiteCommandIdentity::QUIT_FE,
                                     ProductionSupport::location("FEQuitSummaryProduction"));
}
