/*
 * Closes a multiple-choice question: index 0 can pop straight back, while later questions get a
 * summary entry placed beneath them first.
 */
#include "MCCloseQuestionProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCCloseQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::closeQuestion(machine, JRVSuiteStudyApp::multipleChoice(),
                                        ProductionSupport::location("MCCloseQuestionProduction"));
}
