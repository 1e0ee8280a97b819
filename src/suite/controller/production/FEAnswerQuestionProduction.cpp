#include "FEAnswerQuestionProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool FEAnswerQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant& info)
{
    return QuizCardSteps::answerQuestion(machine, QuizCardSteps::finalExam(), info,
                                         ProductionSupport::location("FEAnswerQuestionProduction"));
}
