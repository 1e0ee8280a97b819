/*
 * Selects a chapter through the step shared between study apps, supplying the flash card app and
 * this production's own location.
 */
#include "FCChapterSelectProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FCChapterSelectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterSelect(machine, JRVSuiteStudyApp::flashCards(),
                                       ProductionSupport::location("FCChapterSelectProduction"));
}
