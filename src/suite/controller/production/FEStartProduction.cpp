/*
 * Starts a final-exam session through the step shared with the other study apps.
 */
#include "FEStartProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FEStartProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::start(machine, JRVSuiteStudyApp::finalExam());
}
