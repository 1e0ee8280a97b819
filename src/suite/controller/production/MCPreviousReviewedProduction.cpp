/*
 * Steps a multiple-choice review back one card by putting answer and review entries under the
 * current card, then popping until an answer state.
 */
#include "MCPreviousReviewedProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCPreviousReviewedProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::previousReviewed(machine, JRVSuiteStudyApp::multipleChoice(),
                                           ProductionSupport::location("MCPreviousReviewedProduction"));
}
