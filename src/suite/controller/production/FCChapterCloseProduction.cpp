/*
 * Passes CLOSE on the chapter screen to the shared session step, adding only the flash card app
 * and log location.
 */
#include "FCChapterCloseProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FCChapterCloseProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterClose(machine, JRVSuiteStudyApp::flashCards(),
                                      ProductionSupport::location("FCChapterCloseProduction"));
}
