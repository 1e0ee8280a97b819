#include "FEPreviousReviewedProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool FEPreviousReviewedProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::previousReviewed(machine, QuizCardSteps::finalExam(),
                                           ProductionSupport::location("FEPreviousReviewedProduction"));
}
