/*
 * Applies the shared sort step to the multiple-choice app and returns its result, with this class
 * name as log location.
 */
#include "MCSortProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCSortProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::sort(machine, JRVSuiteStudyApp::multipleChoice(),
                              ProductionSupport::location("MCSortProduction"));
}
