#include "RNCloseCardBase.h"

#include "suite/controller/JRVSuiteStateIdentity.h"

bool RNCloseCardBase::isQuestionOrAnswerState(const StateIdentity* state)
{
    return state && (state == JRVSuiteStateIdentity::RN_ODD_NOTE || state == JRVSuiteStateIdentity::RN_EVEN_NOTE);
}
