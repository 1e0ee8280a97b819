/*
 * Turns on the final exam's review mode before sending CLOSING, and refuses when the summary is
 * not the current state.
 */
#include "FEBeginReviewProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FEBeginReviewProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::beginReview(machine, JRVSuiteStudyApp::finalExam(),
                                      ProductionSupport::location("FEBeginReviewProduction"));
}
