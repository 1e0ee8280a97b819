#include "FEAfterAnsweredProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool FEAfterAnsweredProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::afterAnswered(machine, QuizCardSteps::finalExam(),
                                        ProductionSupport::location("FEAfterAnsweredProduction"));
}
