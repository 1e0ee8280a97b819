/*
 * Records which pile a flash card landed on, then picks the next card and sends the input that
 * brings it in. The first drop records nothing: it marks the instructions as shown and keeps the
 * same question. The card entries must leave the history before the input is sent, so that it is
 * handled from the to-card state.
 */
#include "FCWhatsNextProduction.h"

#include "AppError.h"
#include "IdentityAliases.h"
#include "Log.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/AnswerData.h"

bool FCWhatsNextProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    CommonModel& model = JRVSuiteStudyApp::flashCards().model();
    if (!ProductionSupport::isSettingTrue(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN)) {
        model.setShowingInstructions(true);
        ProductionSupport::setSettingTrue(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN);
    } else if (machine.currentState() == S::FC_GOOD_PILE) {
        // This runs with the machine busy: a card without an answer must not stop the study.
        int answerId = 0;
        // Stays empty when the fetch succeeds but finds no answer; trimmed() then drops the
        // trailing space of the warning.
        QString reason;
        try {
            const QList<AnswerData> answers = AnswerData::fetchByQuestionId(model.currentQuestionId());
            if (!answers.isEmpty())
                answerId = answers.first().answerId();
        } catch (const AppError& error) {
            reason = error.message();
        }
        if (answerId > 0)
            model.setSelectedAnswerId(answerId);
        else
            Log::it().warning(ProductionSupport::location("FCWhatsNextProduction"),
                              (QStringLiteral("Nothing recorded: the card has no answer. ") + reason).trimmed());
    } else if (machine.currentState() == S::FC_BAD_PILE) {
        // -1 records a missed card, distinct from the 0 that PREVIOUS sets to clear an answer.
        model.setSelectedAnswerId(-1);
    }

    int next = 0;
    if (!model.showingInstructions()) {
        next = model.moveToNextQuestion();
    } else {
        // The flag was raised above on this same drop, so the current question comes in again.
        next = model.currentQuestionId();
        model.setShowingInstructions(false);
    }

    machine.clearInProgress();
    // The to-card state's row brings the next card (or the summary) in.
    //   before: (to-card, …), (question, …), (answer, …), (pile, …)
    //   after:  (to-card, …)
    clearQuestionsAndAnswers(machine);
    // The trim keeps the lowest card on a to-card entry; that one goes too.
    if (isQuestionOrAnswerState(machine.currentState()))
        machine.popHistory();
    return machine.newInput(next > 0 ? C::NEXT : C::CLOSE);
}
