/*
 * Starts a multiple-choice session through the step shared with the other study apps.
 */
#include "MCStartProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCStartProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::start(machine, JRVSuiteStudyApp::multipleChoice());
}
