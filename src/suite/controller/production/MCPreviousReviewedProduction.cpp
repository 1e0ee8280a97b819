#include "MCPreviousReviewedProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool MCPreviousReviewedProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::previousReviewed(machine, QuizCardSteps::multipleChoice(),
                                           ProductionSupport::location("MCPreviousReviewedProduction"));
}
