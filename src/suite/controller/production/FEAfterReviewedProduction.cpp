#include "FEAfterReviewedProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool FEAfterReviewedProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::afterReviewed(machine, QuizCardSteps::finalExam(),
                                        ProductionSupport::location("FEAfterReviewedProduction"));
}
