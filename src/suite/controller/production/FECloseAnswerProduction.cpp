/*
 * Closes a final-exam answer card: a review just pops back, while a study first rebuilds the
 * history to reach the summary.
 */
#include "FECloseAnswerProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FECloseAnswerProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::closeAnswer(machine, JRVSuiteStudyApp::finalExam(),
                                      ProductionSupport::location("FECloseAnswerProduction"));
}
