/*
 * Binds the card-state test and the history trim to the final exam, whose to-card states cover
 * study and review.
 */
#include "FECloseCardBase.h"

#include "ProductionSupport.h"
#include "suite/JRVSuiteStudyApp.h"

bool FECloseCardBase::isQuestionOrAnswerState(const StateIdentity* state)
{
    return JRVSuiteStudyApp::finalExam().isCardState(state);
}

void FECloseCardBase::clearQuestionsAndAnswers(StateMachine& machine)
{
    ProductionSupport::trimCardEntries(machine, JRVSuiteStudyApp::finalExam());
}
