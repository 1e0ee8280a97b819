#include "MCCloseQuestionProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool MCCloseQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::closeQuestion(machine, QuizCardSteps::multipleChoice(),
                                        ProductionSupport::location("MCCloseQuestionProduction"));
}
