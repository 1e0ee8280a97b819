/*
 * Counterpart of the select production: the shared step does the unselecting, for the flash card
 * app, and its result is returned.
 */
#include "FCChapterUnselectProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FCChapterUnselectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterUnselect(machine, JRVSuiteStudyApp::flashCards(),
                                         ProductionSupport::location("FCChapterUnselectProduction"));
}
