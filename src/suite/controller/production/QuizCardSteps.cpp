#include "QuizCardSteps.h"

#include "IdentityAliases.h"
#include "Log.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/user/AnswerOrderData.h"

#include <stdexcept>

using Quiz = JRVSuiteStudyApp::Quiz;

namespace {
const Quiz& quizOf(const JRVSuiteStudyApp& app)
{
    if (!app.quiz)
        throw std::logic_error("no question and answer cards in " + app.prefix.toStdString());
    return *app.quiz;
}

// The cards a step leaves behind go; a to-card entry keeps the lowest, which is popped too.
void dropCards(StateMachine& machine, const JRVSuiteStudyApp& app)
{
    ProductionSupport::trimCardEntries(machine, app);
    if (app.isCardState(machine.currentState()))
        machine.popHistory();
}
}  // namespace

namespace QuizCardSteps {

int letterPosition(const QVariant& info)
{
    if (info.metaType() != QMetaType::fromType<const JRVSuiteAnswerChoiceIdentity*>())
        return -1;
    const auto* letter = info.value<const JRVSuiteAnswerChoiceIdentity*>();
    return letter ? int(JRVSuiteAnswerChoiceIdentity::all().indexOf(letter)) : -1;
}

bool answerQuestion(StateMachine& machine, const JRVSuiteStudyApp& app, const QVariant& info, const QString& location)
{
    const Quiz& quiz = quizOf(app);
    if (!ProductionSupport::checkState(machine, location, {app.states.question}))
        return false;
    CommonModel& model = app.model();
    // The study instructions show only where an answer card follows. The tap that dismisses
    // them records nothing: the page slides out into the answered state, where the same
    // question comes in again.
    const bool instructions = quiz.showsAnswer() && !ProductionSupport::isSettingTrue(app.studyInstructionsShown);
    if (instructions) {
        model.setShowingInstructions(true);
        ProductionSupport::setSettingTrue(app.studyInstructionsShown);
    } else {
        const int position = letterPosition(info);
        if (position >= 0) {
            const AnswerOrderData order = AnswerOrderData::fetch(AppModel::it().sessionId(), model.currentQuestionId());
            model.setSelectedAnswerId(order.getAnswerIdAtPosition(position));
        }
    }
    machine.clearInProgress();
    return machine.newInput(instructions || !quiz.showsAnswer() ? quiz.passInput : C::NEXT_REVIEW);
}

bool closeQuestion(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    const Quiz& quiz = quizOf(app);
    if (!ProductionSupport::checkState(machine, location, {app.states.question}))
        return false;
    if (!quiz.firstQuestionClosesBack || app.model().currentQuestionIndex() != 0) {
        // To the summary: the question slides out to the right over an answered state it never
        // passed, whose fade back brings the summary in.
        //   before: (to-card, …), (question, …)
        //   after:  (to-card, …), (summary, close), (answered, fake next), (question, next)
        ProductionSupport::rewriteTop(machine, {BackTrack(app.states.summary, C::CLOSE),
                                                BackTrack(app.states.answered, C::FAKE_NEXT),
                                                BackTrack(app.states.question, C::NEXT)});
    }
    machine.popHistoryWithAnimation();
    return true;
}

bool closeAnswer(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    const Quiz& quiz = quizOf(app);
    if (!ProductionSupport::checkState(machine, location, {app.states.answer}))
        return false;
    if (quiz.isInReview()) {
        machine.popHistoryWithAnimation();
        return true;
    }
    machine.clearInProgress();
    // To the summary: the answer card slides out to the right over a review state it never
    // passed, whose fade back brings the summary in.
    //   before: (to-card, …), (question, …), (answer, next review)
    //   after:  (to-card, …), (summary, close), (review, fake review), (answer, next review)
    dropCards(machine, app);
    ProductionSupport::pushEntries(machine, {BackTrack(app.states.summary, C::CLOSE),
                                             BackTrack(app.states.review, C::FAKE_REVIEW),
                                             BackTrack(app.states.answer, C::NEXT_REVIEW)});
    machine.popHistoryWithAnimation();
    return true;
}

bool afterAnswered(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.states.answered}))
        return false;
    CommonModel& model = app.model();
    machine.clearInProgress();
    // The to-card state's row brings the next card (or the summary) in.
    //   before: (to-card, …), (question, …), (answered, …)
    //   after:  (to-card, …)
    dropCards(machine, app);
    if (model.showingInstructions()) {
        // The instructions page has gone: the same question, without it.
        model.setShowingInstructions(false);
        machine.newInput(C::NEXT);
        return true;
    }
    machine.newInput(model.moveToNextQuestion() > 0 ? C::NEXT : C::CLOSE);
    return true;
}

bool afterReviewed(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.states.review}))
        return false;
    CommonModel& model = app.model();
    int next = 0;
    if (model.showingInstructions()) {
        model.setShowingInstructions(false);
        next = model.currentQuestionId();
    } else {
        next = model.moveToNextQuestion();
    }
    machine.clearInProgress();
    // The lowest card stays on its to-card entry for the closes below.
    //   before: (to-card, …), (question or answer, …), …, (review, …)
    //   after:  (to-card, …), (question or answer, …)
    ProductionSupport::trimCardEntries(machine, app);
    const bool study = machine.currentState() == app.states.question;
    if (next > 0) {
        // The to-card state's row brings the next card in.
        //   before: (to-card, …), (question or answer, …)
        //   after:  (to-card, …)
        if (app.isCardState(machine.currentState()))
            machine.popHistory();
        machine.newInput(study ? C::NEXT : C::NEXT_REVIEW);
    } else if (study) {
        // Past the last question the blank screen fades to the summary from the to-card
        // state; closing the question entry would bring back a study screen with no card
        // for the state beneath it, only to slide it out.
        //   before: (to-card, …), (question, …)
        //   after:  (to-card, …), (summary, close)
        machine.popHistory();
        machine.newInput(C::CLOSE);
    } else if (machine.currentState() == app.states.answer) {
        // Past the last card of a review, likewise: the to-card entry goes with its fade back.
        //   before: (summary, close), (summary to card, closing), (answer, …)
        //   after:  (summary, close)
        machine.popHistory();
        machine.popHistoryWithAnimation();
    } else {
        machine.newInput(C::CLOSE);
    }
    return true;
}

bool previousReviewed(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    const Quiz& quiz = quizOf(app);
    if (!ProductionSupport::checkState(machine, location, {app.states.answer}))
        return false;
    if (!quiz.isInReview()) {
        Log::it().error(location, quiz.notInReviewMessage);
        return false;
    }
    CommonModel& model = app.model();
    const int index = model.currentQuestionIndex();
    if (index < 1) {
        Log::it().error(location, quiz.questionIndexMessage + QString::number(index));
        return false;
    }
    // The first card of an incorrect-only review can stand past index 0 with nothing before it.
    if (model.moveToPreviousQuestion() == 0) {
        Log::it().warning(location, QStringLiteral("There is no earlier question in this review."));
        return false;
    }
    // The card slides out to the right over a review state it never passed, whose unshift
    // brings the earlier card back in from the left; the chain stops on it.
    //   before: (to-card, …), (answer, …)
    //   after:  (to-card, …), (answer, next review), (review, next), (answer, …)
    ProductionSupport::rewriteTop(machine, {BackTrack(app.states.answer, C::NEXT_REVIEW),
                                            BackTrack(app.states.review, C::NEXT), *machine.peekHistory()});
    machine.popHistoryWithAnimation(app.states.answer);
    return true;
}

bool beginReview(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    const Quiz& quiz = quizOf(app);
    if (!ProductionSupport::checkState(machine, location, {app.states.summary}))
        return false;
    quiz.setInReview(true);
    machine.newInput(C::CLOSING);
    return true;
}

}  // namespace QuizCardSteps
