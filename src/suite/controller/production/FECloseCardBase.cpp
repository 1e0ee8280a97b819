#include "FECloseCardBase.h"

#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

using S = JRVSuiteStateIdentity;

bool FECloseCardBase::isQuestionOrAnswerState(const StateIdentity* state)
{
    return state &&
           (state == S::FE_QUESTION || state == S::FE_ANSWER || state == S::FE_ANSWERED || state == S::FE_REVIEW);
}

void FECloseCardBase::clearQuestionsAndAnswers(StateMachine& machine)
{
    ProductionSupport::trimCardEntries(machine, &isQuestionOrAnswerState, [](const StateIdentity* state) {
        return state == S::FE_SPLASH_2_CARD || state == S::FE_SUMMARY_2_CARD;
    });
}
