#include "ControllerHarness.h"
#include "LogCapture.h"
#include "StudyScreens.h"

#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"

#include <gtest/gtest.h>

using namespace StudyScreens;
using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using Q = JRVSuiteQuestionStateIdentity;
using Setting = JRVSuiteAppSettingIdentity;

namespace {
const QString QUESTION = QStringLiteral("FE Outer View/FE Question");
const QString ANSWER = QStringLiteral("FE Outer View/FE Answer");
const QStringList TO_CARD{"FE Splash|<start>", "FE Splash to Card|start FE"};
const QStringList ON_SUMMARY = TO_CARD + QStringList{"FE Summary|close"};
const QStringList IN_REVIEW = ON_SUMMARY + QStringList{"FE Summary to Card|closing"};

Step answer(bool right, QString state = "FE Question", QString screen = QUESTION)
{
    return Step{right ? "right answer" : "wrong answer",
                [right](ControllerHarness& h) { return chooseAnswer(h, right ? solutionOfCurrent() : wrongAnswerOfCurrent()); },
                std::move(state), std::move(screen)};
}

std::function<void(ControllerHarness&)> at(int index, const QStringList& history)
{
    return [=](ControllerHarness& h) {
        EXPECT_EQ(FEModel::it().currentQuestionIndex(), index);
        EXPECT_EQ(h.historyNames(), history);
    };
}

QList<int> examQuestions()
{
    QList<int> ids;
    for (const QuestionInfo& info : FEModel::it().questionSet()->question())
        ids << info.questionId();
    return ids;
}
}  // namespace

TEST(FEFlow, ExamModeAnswersSlideOnSubmitEndsTheExamAndTheIncorrectReviewStepsBack)
{
    ControllerHarness harness("jrvtemric");
    install();
    LogCapture log;
    QList<int> ids;

    Step start = press("start", C::START, B::START, "FE Question", QUESTION);
    start.check = [&](ControllerHarness& h) {
        at(0, TO_CARD + QStringList{"FE Question|<auto>"})(h);
        ids = examQuestions();
        EXPECT_EQ(ids.size(), 100);
        EXPECT_FALSE(FEModel::it().showAnswerImmediately());
    };
    Step right = answer(true);
    right.played = {"slide out to left fwd", "slide in from right fwd"};
    right.check = [&](ControllerHarness& h) {
        at(1, TO_CARD + QStringList{"FE Question|next"})(h);
        EXPECT_EQ(questionState(ids[0]), "C");
    };
    Step wrong = answer(false);
    wrong.check = [&](ControllerHarness& h) {
        at(2, TO_CARD + QStringList{"FE Question|next"})(h);
        EXPECT_EQ(questionState(ids[1]), "I");
    };
    Step submit = press("submit", C::CLOSE, B::SUBMIT, "FE Summary", "FE Summary");
    submit.played = {"slide in from right back", "fade back"};
    submit.check = [&](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_SUMMARY);
        EXPECT_EQ(totals(), "U=98 S=0 C=1 I=1");
    };
    Step review{"review incorrect", [](ControllerHarness& h) { return tapReview(h, Q::INCORRECT); }, "FE Answer", ANSWER};
    review.check = [&](ControllerHarness& h) {
        at(1, IN_REVIEW + QStringList{"FE Answer|<auto>"})(h);
        EXPECT_TRUE(FEModel::it().showingInstructions());
    };
    Step acknowledge = press("next on the review instructions", C::NEXT, B::NEXT, "FE Answer", ANSWER);
    acknowledge.check = [&](ControllerHarness& h) {
        at(1, IN_REVIEW + QStringList{"FE Answer|next review"})(h);
        EXPECT_EQ(AppModel::it().getAppSetting(Setting::FE_REVIEW_INSTRUCTIONS_SHOWN), "true");
    };
    Step second = press("next", C::NEXT, B::NEXT, "FE Answer", ANSWER);
    second.check = at(2, IN_REVIEW + QStringList{"FE Answer|next review"});
    Step back = press("previous", C::PREV, B::PREVIOUS, "FE Answer", ANSWER);
    back.check = at(1, IN_REVIEW + QStringList{"FE Answer|next review"});
    Step nothingBefore = press("previous on the first incorrect card", C::PREV, nullptr, "FE Answer", ANSWER, false);
    nothingBefore.check = [&](ControllerHarness& h) {
        at(1, IN_REVIEW + QStringList{"FE Answer|next review"})(h);
        EXPECT_EQ(h.controller().stateMachine().stopState(), nullptr);
    };
    Step closeReview = press("close the review", C::CLOSE, B::CLOSE, "FE Summary", "FE Summary");
    closeReview.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_SUMMARY);
        EXPECT_TRUE(FEModel::it().isInReview());
    };
    Step leave = press("close the summary", C::CLOSE, B::CLOSE, "FE Splash", "FE Splash");
    leave.played = {"fade back"};
    leave.check = [](ControllerHarness& h) { EXPECT_EQ(h.historyNames(), QStringList{"FE Splash|<start>"}); };

    run(harness, {start, right, wrong, submit, review, acknowledge, second, back, nothingBefore, closeReview, leave});
    EXPECT_TRUE(log.matching("ERROR").isEmpty()) << log.lines().join('\n').toStdString();
}

TEST(FEFlow, ImmediateAnswerShowsTheInstructionsOnceThenEachAnswerCardAndReviewsAll)
{
    ControllerHarness harness("jrvtemric");
    install();
    AppModel::it().saveAppSetting(Setting::IMMEDIATE_ANSWER, "true");
    AppModel::it().saveAppSetting(Setting::FE_REVIEW_INSTRUCTIONS_SHOWN, "true");
    LogCapture log;
    QList<int> ids;

    Step start = press("start", C::START, B::START, "FE Question", QUESTION);
    start.check = [&](ControllerHarness&) {
        ids = examQuestions();
        EXPECT_TRUE(FEModel::it().showAnswerImmediately());
    };
    Step instructions = press("next on the study instructions", C::NEXT, B::NEXT, "FE Question", QUESTION);
    instructions.played = {"slide out to left fwd", "slide in from right fwd"};
    instructions.check = [&](ControllerHarness& h) {
        at(0, TO_CARD + QStringList{"FE Question|next"})(h);
        EXPECT_EQ(AppModel::it().getAppSetting(Setting::FE_STUDY_INSTRUCTIONS_SHOWN), "true");
        EXPECT_EQ(questionState(ids[0]), "U");
        EXPECT_FALSE(FEModel::it().showingInstructions());
    };
    Step right = answer(true, "FE Answer", ANSWER);
    right.played = {"none fwd"};
    right.check = [&](ControllerHarness& h) {
        at(0, TO_CARD + QStringList{"FE Question|next", "FE Answer|next review"})(h);
        EXPECT_EQ(questionState(ids[0]), "C");
    };
    Step next = press("next", C::NEXT, B::NEXT, "FE Question", QUESTION);
    next.check = at(1, TO_CARD + QStringList{"FE Question|next"});
    Step wrong = answer(false, "FE Answer", ANSWER);
    wrong.check = [&](ControllerHarness&) { EXPECT_EQ(questionState(ids[1]), "I"); };
    Step closeAnswer = press("close on the answer card", C::CLOSE, B::CLOSE, "FE Summary", "FE Summary");
    closeAnswer.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_SUMMARY);
        EXPECT_EQ(totals(), "U=98 S=0 C=1 I=1");
    };
    Step review{"review all", [](ControllerHarness& h) { return tapReview(h, Q::ALL); }, "FE Answer", ANSWER};
    review.check = at(0, IN_REVIEW + QStringList{"FE Answer|<auto>"});
    Step first = press("previous on the first card", C::PREV, B::PREVIOUS, "FE Answer", ANSWER, false);
    first.check = [&](ControllerHarness&) {
        EXPECT_TRUE(log.contains(
            "ERROR   [FEPreviousReviewedProduction:execute] Failed executing production because the question index is: 0"));
    };
    Step forward = press("next", C::NEXT, B::NEXT, "FE Answer", ANSWER);
    forward.check = at(1, IN_REVIEW + QStringList{"FE Answer|next review"});
    Step back = press("previous", C::PREV, B::PREVIOUS, "FE Answer", ANSWER);
    back.check = at(0, IN_REVIEW + QStringList{"FE Answer|next review"});

    run(harness, {start, instructions, right, next, wrong, closeAnswer, review, first, forward, back,
                  press("close the review", C::CLOSE, B::CLOSE, "FE Summary", "FE Summary"),
                  press("close the summary", C::CLOSE, B::CLOSE, "FE Splash", "FE Splash")});
}

// With immediate answers the last answer card leads to the summary the way the exam does:
// the blank screen fades to it, and no study screen slides out empty. So does the last card
// of the review.
TEST(FEFlow, TheLastNextWithImmediateAnswersAndOfTheReviewFadesToTheSummary)
{
    ControllerHarness harness("jrvtemric");
    install();
    AppModel::it().saveAppSetting(Setting::IMMEDIATE_ANSWER, "true");
    AppModel::it().saveAppSetting(Setting::FE_STUDY_INSTRUCTIONS_SHOWN, "true");
    AppModel::it().saveAppSetting(Setting::FE_REVIEW_INSTRUCTIONS_SHOWN, "true");
    run(harness, {press("start", C::START, B::START, "FE Question", QUESTION)});
    const int count = FEModel::it().sessionQuestionCount();
    QList<Step> steps;
    for (int i = 0; i < count - 1; ++i)
        steps << answer(i % 3 != 0, "FE Answer", ANSWER) << press("next", C::NEXT, B::NEXT, "FE Question", QUESTION);
    Step last = press("next on the last answer card", C::NEXT, B::NEXT, "FE Summary", "FE Summary");
    last.played = {"slide out to left fwd", "fade fwd"};
    last.check = [](ControllerHarness& h) { EXPECT_EQ(h.historyNames(), ON_SUMMARY); };
    steps << answer(true, "FE Answer", ANSWER) << last;
    steps << Step{"review all", [](ControllerHarness& h) { return tapReview(h, Q::ALL); }, "FE Answer", ANSWER};
    for (int i = 0; i < count - 1; ++i)
        steps << press("next", C::NEXT, B::NEXT, "FE Answer", ANSWER);
    Step lastReviewed = press("next on the last review card", C::NEXT, B::NEXT, "FE Summary", "FE Summary");
    lastReviewed.played = {"slide out to left fwd", "fade back"};
    lastReviewed.check = [](ControllerHarness& h) { EXPECT_EQ(h.historyNames(), ON_SUMMARY); };
    steps << lastReviewed;
    run(harness, steps);
}

// In the suite: leaving the review instructions with Close, then a new exam from the app
// selection; the first answer of the new exam must move on to the next question.
TEST(FEFlow, ANewExamAfterClosedReviewInstructionsMovesOnFromTheFirstAnswer)
{
    ControllerHarness harness("jrvsuite");
    install();
    const QStringList onAppSelect{"Suite Splash|<start>", "Suite App Select|start"};
    Step tile{"exam tile", [](ControllerHarness& h) { return tapTile(h, JRVSuiteApplicationIdentity::JRV_TEMRIC); },
              "FE Question", QUESTION};
    Step review{"review all", [](ControllerHarness& h) { return tapReview(h, Q::ALL); }, "FE Answer", ANSWER};
    review.check = [](ControllerHarness&) { EXPECT_TRUE(FEModel::it().showingInstructions()); };
    Step leave = press("close the review instructions", C::CLOSE, B::CLOSE, "FE Summary", "FE Summary");
    leave.check = [](ControllerHarness&) { EXPECT_TRUE(FEModel::it().showingInstructions()); };
    Step first = answer(true);
    first.check = [&](ControllerHarness& h) {
        at(1, onAppSelect + QStringList{"FE Splash to Card|start FE", "FE Question|next"})(h);
    };
    run(harness, {press("start", C::START, B::START, "Suite App Select", "Suite App Select"), tile, answer(true),
                  press("submit", C::CLOSE, B::SUBMIT, "FE Summary", "FE Summary"), review, leave,
                  press("close the summary", C::CLOSE, B::CLOSE, "Suite App Select", "Suite App Select"), tile, first});
}
