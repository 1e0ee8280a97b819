/*
 * Hands over to SessionSteps::chapterUnselect with the review-notes row, which pops the list's
 * entry only when the model has no selected chapter left.
 */
#include "RNChapterUnselectProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool RNChapterUnselectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterUnselect(machine, JRVSuiteStudyApp::reviewNotes(),
                                         ProductionSupport::location("RNChapterUnselectProduction"));
}
