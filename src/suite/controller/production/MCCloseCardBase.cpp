/*
 * Binds the card-state test and the history trim to the multiple-choice app, giving its card
 * productions one shared definition.
 */
#include "MCCloseCardBase.h"

#include "ProductionSupport.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCCloseCardBase::isQuestionOrAnswerState(const StateIdentity* state)
{
    return JRVSuiteStudyApp::multipleChoice().isCardState(state);
}

void MCCloseCardBase::clearQuestionsAndAnswers(StateMachine& machine)
{
    ProductionSupport::trimCardEntries(machine, JRVSuiteStudyApp::multipleChoice());
}
