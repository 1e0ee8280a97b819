/*
 * Runs the shared chapter-select step on the multiple-choice app; the command and info arguments
 * are ignored, and the result is passed back.
 */
#include "MCChapterSelectProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCChapterSelectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterSelect(machine, JRVSuiteStudyApp::multipleChoice(),
                                       ProductionSupport::location("MCChapterSelectProduction"));
}
