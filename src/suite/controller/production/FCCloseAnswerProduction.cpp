#include "FCCloseAnswerProduction.h"

#include "CommandIdentity.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

using S = JRVSuiteStateIdentity;

bool FCCloseAnswerProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    if (!ProductionSupport::checkState(machine, ProductionSupport::location("FCCloseAnswerProduction"), {S::FC_ANSWER}))
        return false;
    const BackTrack answer(machine.popHistory()->state(), CommandIdentity::AUTO_FORWARD);
    clearQuestionsAndAnswers(machine);
    if (isQuestionOrAnswerState(machine.currentState()))
        machine.popHistory();
    machine.pushHistory(answer);
    machine.popHistoryWithAnimation();
    return true;
}
