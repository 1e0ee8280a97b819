/*
 * Binds the card-state test and the history trim to the flash-card app; trimming does nothing
 * unless a card state is on top.
 */
#include "FCCloseCardBase.h"

#include "ProductionSupport.h"
#include "suite/JRVSuiteStudyApp.h"

bool FCCloseCardBase::isQuestionOrAnswerState(const StateIdentity* state)
{
    return JRVSuiteStudyApp::flashCards().isCardState(state);
}

void FCCloseCardBase::clearQuestionsAndAnswers(StateMachine& machine)
{
    ProductionSupport::trimCardEntries(machine, JRVSuiteStudyApp::flashCards());
}
