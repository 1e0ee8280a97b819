#include "MCAfterReviewedProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool MCAfterReviewedProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::afterReviewed(machine, QuizCardSteps::multipleChoice(),
                                        ProductionSupport::location("MCAfterReviewedProduction"));
}
