/*
 * Applies the shared sort step to the flash-card app, with this class name as the log location.
 */
#include "FCSortProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FCSortProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::sort(machine, JRVSuiteStudyApp::flashCards(), ProductionSupport::location("FCSortProduction"));
}
