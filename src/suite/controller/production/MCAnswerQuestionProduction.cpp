#include "MCAnswerQuestionProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool MCAnswerQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant& info)
{
    return QuizCardSteps::answerQuestion(machine, QuizCardSteps::multipleChoice(), info,
                                         ProductionSupport::location("MCAnswerQuestionProduction"));
}
