#include "QuizCardSteps.h"

#include "FECloseCardBase.h"
#include "Log.h"
#include "MCCloseCardBase.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/user/AnswerOrderData.h"

using S = JRVSuiteStateIdentity;
using C = JRVSuiteCommandIdentity;

namespace QuizCardSteps {

const App& multipleChoice()
{
    static const App app{
        .isFinalExam = false,
        .question = S::MC_QUESTION,
        .answer = S::MC_ANSWER,
        .answered = S::MC_ANSWERED,
        .review = S::MC_REVIEW,
        .summary = S::MC_SUMMARY,
        .studyInstructionsShown = JRVSuiteAppSettingIdentity::MC_STUDY_INSTRUCTIONS_SHOWN,
        .model = []() -> CommonModel& { return MCModel::it(); },
        .isInReview = [] { return MCModel::it().isInReview(); },
        .setInReview = [](bool on) { MCModel::it().setInReview(on); },
        .showsAnswer = [] { return true; },
        .isCardState = &MCCloseCardBase::isQuestionOrAnswerState,
        .clearQuestionsAndAnswers = &MCCloseCardBase::clearQuestionsAndAnswers,
    };
    return app;
}

const App& finalExam()
{
    static const App app{
        .isFinalExam = true,
        .question = S::FE_QUESTION,
        .answer = S::FE_ANSWER,
        .answered = S::FE_ANSWERED,
        .review = S::FE_REVIEW,
        .summary = S::FE_SUMMARY,
        .studyInstructionsShown = JRVSuiteAppSettingIdentity::FE_STUDY_INSTRUCTIONS_SHOWN,
        .model = []() -> CommonModel& { return FEModel::it(); },
        .isInReview = [] { return FEModel::it().isInReview(); },
        .setInReview = [](bool on) { FEModel::it().setInReview(on); },
        .showsAnswer = [] { return FEModel::it().showAnswerImmediately(); },
        .isCardState = &FECloseCardBase::isQuestionOrAnswerState,
        .clearQuestionsAndAnswers = &FECloseCardBase::clearQuestionsAndAnswers,
    };
    return app;
}

int letterPosition(const QVariant& info)
{
    if (info.metaType() != QMetaType::fromType<const JRVSuiteAnswerChoiceIdentity*>())
        return -1;
    const auto* letter = info.value<const JRVSuiteAnswerChoiceIdentity*>();
    return letter ? int(JRVSuiteAnswerChoiceIdentity::all().indexOf(letter)) : -1;
}

bool answerQuestion(StateMachine& machine, const App& app, const QVariant& info, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.question}))
        return false;
    CommonModel& model = app.model();
    const bool instructions = !ProductionSupport::isSettingTrue(app.studyInstructionsShown);
    if (instructions && !app.isFinalExam) {
        // The tap dismissed the study instructions: the same question comes in again.
        model.setShowingInstructions(true);
        ProductionSupport::setSettingTrue(app.studyInstructionsShown);
        return machine.newInput(C::FAKE_NEXT);
    }
    if (instructions && app.showsAnswer()) {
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
    if (!app.isFinalExam)
        return machine.newInput(C::NEXT_REVIEW);
    return machine.newInput(app.showsAnswer() && !model.showingInstructions() ? C::NEXT_REVIEW : C::ANSWER_Q);
}

bool closeQuestion(StateMachine& machine, const App& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.question}))
        return false;
    if (app.isFinalExam || app.model().currentQuestionIndex() != 0) {
        machine.popHistory();
        machine.pushHistory(BackTrack(app.summary, C::CLOSE));
        machine.pushHistory(BackTrack(app.answered, C::FAKE_NEXT));
        machine.pushHistory(BackTrack(app.question, C::NEXT));
    }
    machine.popHistoryWithAnimation();
    return true;
}

bool closeAnswer(StateMachine& machine, const App& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.answer}))
        return false;
    if (app.isInReview()) {
        machine.popHistoryWithAnimation();
        return true;
    }
    machine.clearInProgress();
    app.clearQuestionsAndAnswers(machine);
    if (app.isCardState(machine.currentState()))
        machine.popHistory();
    machine.pushHistory(BackTrack(app.summary, C::CLOSE));
    machine.pushHistory(BackTrack(app.review, C::FAKE_REVIEW));
    machine.pushHistory(BackTrack(app.answer, C::NEXT_REVIEW));
    machine.popHistoryWithAnimation();
    return true;
}

bool afterAnswered(StateMachine& machine, const App& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.answered}))
        return false;
    CommonModel& model = app.model();
    machine.clearInProgress();
    app.clearQuestionsAndAnswers(machine);
    if (app.isCardState(machine.currentState()))
        machine.popHistory();
    if (model.showingInstructions() || !app.isFinalExam) {
        model.setShowingInstructions(false);
        machine.newInput(C::NEXT);
        return true;
    }
    machine.newInput(model.moveToNextQuestion() > 0 ? C::NEXT : C::CLOSE);
    return true;
}

bool afterReviewed(StateMachine& machine, const App& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.review}))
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
    app.clearQuestionsAndAnswers(machine);
    const bool study = machine.currentState() == app.question;
    if (next > 0) {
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
    } else if (machine.currentState() == app.answer) {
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

bool previousReviewed(StateMachine& machine, const App& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.answer}))
        return false;
    if (!app.isInReview()) {
        Log::it().error(
            location,
            app.isFinalExam
                ? QStringLiteral("Failed executing production because the FE study session is not in review mode.")
                : QStringLiteral("The MC study session is not in review mode."));
        return false;
    }
    CommonModel& model = app.model();
    const int index = model.currentQuestionIndex();
    if (index < 1) {
        Log::it().error(location,
                        (app.isFinalExam ? QStringLiteral("Failed executing production because the question index is: ")
                                         : QStringLiteral("The current question index is: ")) +
                            QString::number(index));
        return false;
    }
    // The first card of an incorrect-only review can stand past index 0 with nothing before it.
    if (model.moveToPreviousQuestion() == 0) {
        Log::it().warning(location, QStringLiteral("There is no earlier question in this review."));
        return false;
    }
    const BackTrack held = *machine.popHistory();
    machine.pushHistory(BackTrack(app.answer, C::NEXT_REVIEW));
    machine.pushHistory(BackTrack(app.review, C::NEXT));
    machine.pushHistory(held);
    machine.popHistoryWithAnimation(app.answer);
    return true;
}

bool beginReview(StateMachine& machine, const App& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.summary}))
        return false;
    app.setInReview(true);
    machine.newInput(C::CLOSING);
    return true;
}

}  // namespace QuizCardSteps
