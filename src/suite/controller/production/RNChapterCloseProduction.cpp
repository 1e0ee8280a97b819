/*
 * Hands over to SessionSteps::chapterClose with the review-notes row, which refuses a damaged
 * history before it pops or unselects anything.
 */
#include "RNChapterCloseProduction.h"

#include "ProductionSupport.h"
#include "SessionSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool RNChapterCloseProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterClose(machine, JRVSuiteStudyApp::reviewNotes(),
                                      ProductionSupport::location("RNChapterCloseProduction"));
}
