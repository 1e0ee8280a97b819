/*
 * Moves the final exam on from the review state; the lowest card entry, question or answer, tells
 * study from review.
 */
#include "FEAfterReviewedProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FEAfterReviewedProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::afterReviewed(machine, JRVSuiteStudyApp::finalExam(),
                                        ProductionSupport::location("FEAfterReviewedProduction"));
}
