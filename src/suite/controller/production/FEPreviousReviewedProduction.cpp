/*
 * Steps a final-exam review back one card; outside a review or with no earlier question it logs,
 * returns false and leaves history alone.
 */
#include "FEPreviousReviewedProduction.h"

#include "ProductionSupport.h"
#include "QuizCardSteps.h"
#include "suite/JRVSuiteStudyApp.h"

bool FEPreviousReviewedProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return QuizCardSteps::previousReviewed(machine, JRVSuiteStudyApp::finalExam(),
                                           ProductionSupport::location("FEPreviousReviewedProduction"));
}
