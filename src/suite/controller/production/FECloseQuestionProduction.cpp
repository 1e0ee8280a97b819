/*
 * Closes a final-exam question by placing summary and answered entries beneath it, so that the
 * animated pop ends on the summary.
 */
#include "FECloseQuestionProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FECloseQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::closeQuestion(machine, JRVSuiteStudyApp::finalExam(),
                                        ProductionSupport::location("FECloseQuestionProduction"));
}
