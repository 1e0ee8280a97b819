#include "FCQuitSummaryProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FCQuitSummaryProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::quitSummary(machine, JRVSuiteApplicationIdentity::JRV_BRESK, JRVSuiteStateIdentity::FC_SUMMARY,
                                     JRVSuiteStateIdentity::FC_SPLASH, JRVSuiteCommandIdentity::QUIT_FC,
                                     ProductionSupport::location("FCQuitSummaryProduction"));
}
