/*
 * Hands over to SessionSteps::quitSummary with the review-notes row, which picks the screen to
 * return to and refuses if the history lacks it.
 */
#include "RNQuitSummaryProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool RNQuitSummaryProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::quitSummary(machine, JRVSuiteStudyApp::reviewNotes(),
                                     ProductionSupport::location("RNQuitSummaryProduction"));
}
