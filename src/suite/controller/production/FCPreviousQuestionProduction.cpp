#include "FCPreviousQuestionProduction.h"

#include "IdentityAliases.h"
#include "Log.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/CommonModel.h"

bool FCPreviousQuestionProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    const QString location = ProductionSupport::location("FCPreviousQuestionProduction");
    if (!ProductionSupport::checkState(machine, location, {S::FC_QUESTION}))
        return false;
    CommonModel& model = JRVSuiteStudyApp::flashCards().model();
    const int index = model.currentQuestionIndex();
    if (index <= 0) {
        Log::it().error(location, QStringLiteral("Failed executing production because the question index is: ")
                                      + QString::number(index));
        return false;
    }
    const int previous = model.moveToPreviousQuestion();
    const bool wasGood = model.getQuestionState(previous) == JRVSuiteQuestionStateIdentity::CORRECT;
    // The card is answered again.
    model.setSelectedAnswerId(0);
    // The card slides out to the right over the pile the earlier card went to, whose row
    // brings that card back from the pile; the chain stops on it.
    //   before: …, (question, …)
    //   after:  …, (question, next), (good or bad pile, prev good or bad), (question, …)
    ProductionSupport::rewriteTop(
        machine, {BackTrack(S::FC_QUESTION, C::NEXT),
                  wasGood ? BackTrack(S::FC_GOOD_PILE, C::PREV_GOOD) : BackTrack(S::FC_BAD_PILE, C::PREV_BAD),
                  *machine.peekHistory()});
    machine.popHistoryWithAnimation(S::FC_QUESTION);
    return true;
}
