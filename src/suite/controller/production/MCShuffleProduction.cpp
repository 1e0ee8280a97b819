/*
 * Applies the shared shuffle step to the multiple-choice app and hands its result back, with this
 * class name as log location.
 */
#include "MCShuffleProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCShuffleProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::shuffle(machine, JRVSuiteStudyApp::multipleChoice(),
                                 ProductionSupport::location("MCShuffleProduction"));
}
