/*
 * Runs the shared summary quit on the final exam, passing its own class name as log location and
 * returning the result unchanged.
 */
#include "FEQuitSummaryProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FEQuitSummaryProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::quitSummary(machine, JRVSuiteStudyApp::finalExam(),
                                     ProductionSupport::location("FEQuitSummaryProduction"));
}
