/*
 * Applies the shared shuffle step to the flash-card app and hands its result back, with this class
 * name as the log location.
 */
#include "FCShuffleProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FCShuffleProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::shuffle(machine, JRVSuiteStudyApp::flashCards(),
                                 ProductionSupport::location("FCShuffleProduction"));
}
