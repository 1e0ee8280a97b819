/*
 * Hands over to SessionSteps::chapterSelect with the review-notes row, which compares the model's
 * selection with the current state before changing the history.
 */
#include "RNChapterSelectProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool RNChapterSelectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterSelect(machine, JRVSuiteStudyApp::reviewNotes(),
                                       ProductionSupport::location("RNChapterSelectProduction"));
}
