/*
 * Closes a multiple-choice answer card; outside a review, the card entries are replaced by
 * summary, review and answer before the animated pop.
 */
#include "MCCloseAnswerProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCCloseAnswerProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::closeAnswer(machine, JRVSuiteStudyApp::multipleChoice(),
                                      ProductionSupport::location("MCCloseAnswerProduction"));
}
