/*
 * Runs the shared chapter-unselect step on the multiple-choice app; the command and info arguments
 * play no part, and the result is passed back.
 */
#include "MCChapterUnselectProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCChapterUnselectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterUnselect(machine, JRVSuiteStudyApp::multipleChoice(),
                                         ProductionSupport::location("MCChapterUnselectProduction"));
}
