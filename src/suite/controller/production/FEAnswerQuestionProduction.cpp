/*
 * Passes the chosen letter, carried in info, to the final exam; info without a letter records no
 * answer but still moves on.
 */
#include "FEAnswerQuestionProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FEAnswerQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant& info)
{
    return QuizCardSteps::answerQuestion(machine, JRVSuiteStudyApp::finalExam(), info,
                                         ProductionSupport::location("FEAnswerQuestionProduction"));
}
