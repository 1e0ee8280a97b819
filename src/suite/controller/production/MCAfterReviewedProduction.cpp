/*
 * Continues multiple choice after an answer card: NEXT while studying, NEXT_REVIEW while
 * reviewing, or the way to the summary when none follows.
 */
#include "MCAfterReviewedProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCAfterReviewedProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::afterReviewed(machine, JRVSuiteStudyApp::multipleChoice(),
                                        ProductionSupport::location("MCAfterReviewedProduction"));
}
