/*
 * Records a multiple-choice answer by looking up the letter's position in the answer order fetched
 * for this session and question.
 */
#include "MCAnswerQuestionProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCAnswerQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant& info)
{
    return QuizCardSteps::answerQuestion(machine, JRVSuiteStudyApp::multipleChoice(), info,
                                         ProductionSupport::location("MCAnswerQuestionProduction"));
}
