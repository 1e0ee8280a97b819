/*
 * Passes the review-notes row to SessionSteps::start, which starts the session before submitting
 * the start command.
 */
#include "RNStartProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool RNStartProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::start(machine, JRVSuiteStudyApp::reviewNotes());
}
