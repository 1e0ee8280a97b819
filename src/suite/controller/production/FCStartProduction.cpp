/*
 * Starts a flash-card session through the step shared with the other study apps.
 */
#include "FCStartProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FCStartProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::start(machine, JRVSuiteStudyApp::flashCards());
}
