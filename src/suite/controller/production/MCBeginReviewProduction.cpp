/*
 * Begins the multiple-choice review from the summary; review mode is set first, so it already
 * holds when CLOSING is handled.
 */
#include "MCBeginReviewProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCBeginReviewProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::beginReview(machine, JRVSuiteStudyApp::multipleChoice(),
                                      ProductionSupport::location("MCBeginReviewProduction"));
}
