#include "FCCloseCardBase.h"

#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

using S = JRVSuiteStateIdentity;

bool FCCloseCardBase::isQuestionOrAnswerState(const StateIdentity* state)
{
    return state &&
           (state == S::FC_QUESTION || state == S::FC_ANSWER || state == S::FC_GOOD_PILE || state == S::FC_BAD_PILE);
}

void FCCloseCardBase::clearQuestionsAndAnswers(StateMachine& machine)
{
    ProductionSupport::trimCardEntries(machine, &isQuestionOrAnswerState,
                                       [](const StateIdentity* state) { return state == S::FC_BD_2_CARD; });
}
