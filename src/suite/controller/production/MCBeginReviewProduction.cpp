#include "MCBeginReviewProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool MCBeginReviewProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::beginReview(machine, QuizCardSteps::multipleChoice(),
                                      ProductionSupport::location("MCBeginReviewProduction"));
}
