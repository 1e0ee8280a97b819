/*
 * Runs the shared summary quit on the multiple-choice app, passing its own class name as log
 * location and returning the result unchanged.
 */
#include "MCQuitSummaryProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCQuitSummaryProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::quitSummary(machine, JRVSuiteStudyApp::multipleChoice(),
                                     ProductionSupport::location("MCQuitSummaryProduction"));
}
