/*
 * Continues multiple choice from the answered state; while the instructions flag is set, it is
 * cleared and the question index stays put.
 */
#include "MCAfterAnsweredProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool MCAfterAnsweredProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::afterAnswered(machine, JRVSuiteStudyApp::multipleChoice(),
                                        ProductionSupport::location("MCAfterAnsweredProduction"));
}
