#include "FCCloseAnswerProduction.h"

#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FCCloseAnswerProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    if (!ProductionSupport::checkState(machine, ProductionSupport::location("FCCloseAnswerProduction"), {S::FC_ANSWER}))
        return false;
    // The answer card stands straight on the to-card entry, as if slid in from there, so that
    // the to-card row's slide takes it out and the breakdown fades back.
    //   before: …, (to-card, …), (question, …), (answer, next)
    //   after:  …, (to-card, …), (answer, <auto>), then popped with its slide
    const BackTrack answer(machine.popHistory()->state(), CommandIdentity::AUTO_FORWARD);
    clearQuestionsAndAnswers(machine);
    if (isQuestionOrAnswerState(machine.currentState()))
        machine.popHistory();
    machine.pushHistory(answer);
    machine.popHistoryWithAnimation();
    return true;
}
