/*
 * Runs the shared summary quit on the flash-card app, passing its own class name as log location
 * and returning the result unchanged.
 */
#include "FCQuitSummaryProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FCQuitSummaryProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::quitSummary(machine, JRVSuiteStudyApp::flashCards(),
                                     ProductionSupport::location("FCQuitSummaryProduction"));
}
