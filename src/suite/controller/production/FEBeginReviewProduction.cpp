#include "FEBeginReviewProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool FEBeginReviewProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::beginReview(machine, QuizCardSteps::finalExam(),
                                      ProductionSupport::location("FEBeginReviewProduction"));
}
