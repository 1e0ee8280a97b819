#include "MCAfterAnsweredProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool MCAfterAnsweredProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::afterAnswered(machine, QuizCardSteps::multipleChoice(),
                                        ProductionSupport::location("MCAfterAnsweredProduction"));
}
