/*
 * Runs the shared chapter-close step on the multiple-choice app and returns its result, with this
 * class name as the log location.
 */
#include "MCChapterCloseProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCChapterCloseProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterClose(machine, JRVSuiteStudyApp::multipleChoice(),
                                      ProductionSupport::location("MCChapterCloseProduction"));
}
