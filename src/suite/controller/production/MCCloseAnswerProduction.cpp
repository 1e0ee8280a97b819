#include "MCCloseAnswerProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"

bool MCCloseAnswerProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::closeAnswer(machine, QuizCardSteps::multipleChoice(),
                                      ProductionSupport::location("MCCloseAnswerProduction"));
}
