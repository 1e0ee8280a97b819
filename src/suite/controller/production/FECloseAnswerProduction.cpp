#include "FECloseAnswerProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool FECloseAnswerProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::closeAnswer(machine, QuizCardSteps::finalExam(),
                                      ProductionSupport::location("FECloseAnswerProduction"));
}
