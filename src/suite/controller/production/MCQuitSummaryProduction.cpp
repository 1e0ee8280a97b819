#include "MCQuitSummaryProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool MCQuitSummaryProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::quitSummary(machine, JRVSuiteApplicationIdentity::JRV_OSKET, JRVSuiteStateIdentity::MC_SUMMARY,
                                     JRVSuiteStateIdentity::MC_SPLASH, JRVSuiteCommandIdentity::QUIT_MC,
                                     ProductionSupport::location("MCQuitSummaryProduction"));
}
