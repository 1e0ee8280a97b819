#include "FECloseQuestionProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool FECloseQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::closeQuestion(machine, QuizCardSteps::finalExam(),
                                        ProductionSupport::location("FECloseQuestionProduction"));
}
