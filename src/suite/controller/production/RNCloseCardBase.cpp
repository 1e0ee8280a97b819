/*
 * Asks the review-notes row whether a state is a card.
 */
#include "RNCloseCardBase.h"

#include "suite/JRVSuiteStudyApp.h"

bool RNCloseCardBase::isQuestionOrAnswerState(const StateIdentity* state)
{
    return JRVSuiteStudyApp::reviewNotes().isCardState(state);
}
