/*
 * Moves the final exam on from the answered state: drops the card entries, then sends NEXT, or
 * CLOSE when no question follows.
 */
#include "FEAfterAnsweredProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FEAfterAnsweredProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::afterAnswered(machine, JRVSuiteStudyApp::finalExam(),
                                        ProductionSupport::location("FEAfterAnsweredProduction"));
}
