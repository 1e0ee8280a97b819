#include "RNQuitSummaryProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool RNQuitSummaryProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::quitSummary(machine, JRVSuiteApplicationIdentity::JRV_NALVE, JRVSuiteStateIdentity::RN_SUMMARY,
                                     JRVSuiteStateIdentity::RN_SPLASH, JRVSuiteCommandIdentity::QUIT_RN,
                                     ProductionSupport::location("RNQuitSummaryProduction"));
}
