#include "MCCloseCardBase.h"

#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

using S = JRVSuiteStateIdentity;

bool MCCloseCardBase::isQuestionOrAnswerState(const StateIdentity* state)
{
    return state &&
           (state == S::MC_QUESTION || state == S::MC_ANSWER || state == S::MC_ANSWERED || state == S::MC_REVIEW);
}

void MCCloseCardBase::clearQuestionsAndAnswers(StateMachine& machine)
{
    ProductionSupport::trimCardEntries(machine, &isQuestionOrAnswerState, [](const StateIdentity* state) {
        return state == S::MC_BD_2_CARD || state == S::MC_SUMMARY_2_CARD;
    });
}
