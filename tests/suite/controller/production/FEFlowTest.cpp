/*
 * Plays whole final exam sessions through the controller, from the splash screen through a review
 * and back. Each step goes to a Flow as an action plus the state and screen it should land on;
 * between steps the tests compare the question index, history, played transitions, stored answers
 * and log. Steps depend on their order, because the models and settings carry over from one to the
 * next. The first test runs in exam mode, where an answer moves straight on; the second uses
 * immediate answers, where an answer card comes in between.
 */
#include "ControllerHarness.h"
#include "Flow.h"
#include "LogCapture.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"

#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {
const QString QUESTION = QStringLiteral("FE Outer View/FE Question");
const QString ANSWER = QStringLiteral("FE Outer View/FE Answer");
// The three history lists build on one another and must keep this order, since constants in one
// source file are initialised from top to bottom.
const QStringList TO_CARD{"FE Splash|<start>", "FE Splash to Card|start FE"};
const QStringList ON_SUMMARY = TO_CARD + QStringList{"FE Summary|close"};
// The summary entry stays beneath the review, so dropping what lies above it gives ON_SUMMARY
// again.
const QStringList IN_REVIEW = ON_SUMMARY + QStringList{"FE Summary to Card|closing"};

FlowStep answer(bool right, QString state = "FE Question", QString screen = QUESTION)
{
    // The lambda picks the answer when the step runs, so it fits the question current at that
    // moment, not the one current when the step was built.
    return FlowStep{
        right ? "right answer" : "wrong answer",
        [right](ControllerHarness& h) { return chooseAnswer(h, right ? solutionOfCurrent() : wrongAnswerOfCurrent()); },
        std::move(state), std::move(screen)};
}

FlowStep reviewAll()
{
    return FlowStep{"review all", [](ControllerHarness& h) { return tapReview(h, Q::ALL); }, "FE Answer", ANSWER};
}

void expectAt(const ControllerHarness& harness, int index, const QStringList& history)
{
    EXPECT_EQ(FEModel::it().currentQuestionIndex(), index);
    EXPECT_EQ(harness.historyNames(), history);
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
    Flow flow(harness);

    flow.step(press("start", C::START, B::START, "FE Question", QUESTION));
    expectAt(harness, 0, TO_CARD + QStringList{"FE Question|<auto>"});
    const QList<int> ids = examQuestions();
    ASSERT_EQ(ids.size(), 100);
    EXPECT_FALSE(FEModel::it().showAnswerImmediately());

    flow.step(answer(true));
    EXPECT_EQ(flow.played(), (QStringList{"slide in from right fwd", "slide out to left fwd"}));
    // The new question replaces the old one's entry: "FE Question|<auto>" becomes "FE
    // Question|next", and the history does not grow.
    expectAt(harness, 1, TO_CARD + QStringList{"FE Question|next"});
    EXPECT_EQ(questionState(ids[0]), "C");

    flow.step(answer(false));
    expectAt(harness, 2, TO_CARD + QStringList{"FE Question|next"});
    EXPECT_EQ(questionState(ids[1]), "I");

    flow.step(press("submit", C::CLOSE, B::SUBMIT, "FE Summary", "FE Summary"));
    EXPECT_EQ(flow.played(), (QStringList{"fade back", "slide in from right back"}));
    EXPECT_EQ(harness.historyNames(), ON_SUMMARY);
    // Of the 100 questions one is right and one wrong, which leaves 98 unanswered.
    EXPECT_EQ(totals(), "U=98 S=0 C=1 I=1");

    flow.step(
        {"review incorrect", [](ControllerHarness& h) { return tapReview(h, Q::INCORRECT); }, "FE Answer", ANSWER});
    // Index 0 was answered right, so the incorrect review opens at index 1 with the instructions
    // showing. The first Next only dismisses them and the index stays 1.
    expectAt(harness, 1, IN_REVIEW + QStringList{"FE Answer|<auto>"});
    EXPECT_TRUE(FEModel::it().showingInstructions());

    flow.step(press("next on the review instructions", C::NEXT, B::NEXT, "FE Answer", ANSWER));
    expectAt(harness, 1, IN_REVIEW + QStringList{"FE Answer|next review"});
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::FE_REVIEW_INSTRUCTIONS_SHOWN), "true");

    flow.step(press("next", C::NEXT, B::NEXT, "FE Answer", ANSWER));
    // Index 2 was never answered, yet it belongs to this review: unanswered questions count along
    // with wrong ones.
    expectAt(harness, 2, IN_REVIEW + QStringList{"FE Answer|next review"});
    flow.step(press("previous", C::PREV, B::PREVIOUS, "FE Answer", ANSWER));
    expectAt(harness, 1, IN_REVIEW + QStringList{"FE Answer|next review"});
    // Only index 0 lies before this card, and it was answered right, so there is nothing to step
    // back to. Index and history stay as they are, and the check at the end expects no ERROR in
    // the log for it.
    flow.step(press("previous on the first incorrect card", C::PREV, nullptr, "FE Answer", ANSWER, false));
    expectAt(harness, 1, IN_REVIEW + QStringList{"FE Answer|next review"});
    EXPECT_EQ(harness.controller().stateMachine().stopState(), nullptr);

    flow.step(press("close the review", C::CLOSE, B::CLOSE, "FE Summary", "FE Summary"));
    EXPECT_EQ(harness.historyNames(), ON_SUMMARY);
    EXPECT_TRUE(FEModel::it().isInReview());
    flow.step(press("close the summary", C::CLOSE, B::CLOSE, "FE Splash", "FE Splash"));
    EXPECT_EQ(flow.played(), QStringList{"fade back"});
    EXPECT_EQ(harness.historyNames(), QStringList{"FE Splash|<start>"});
    EXPECT_TRUE(log.matching("ERROR").isEmpty()) << log.lines().join('\n').toStdString();
}

TEST(FEFlow, ImmediateAnswerShowsTheInstructionsOnceThenEachAnswerCardAndReviewsAll)
{
    ControllerHarness harness("jrvtemric");
    install();
    AppModel::it().saveAppSetting(Setting::IMMEDIATE_ANSWER, "true");
    // With this preset, the first successful Next in the review below goes from index 0 to 1
    // instead of dismissing instructions.
    AppModel::it().saveAppSetting(Setting::FE_REVIEW_INSTRUCTIONS_SHOWN, "true");
    LogCapture log;
    Flow flow(harness);

    flow.step(press("start", C::START, B::START, "FE Question", QUESTION));
    const QList<int> ids = examQuestions();
    ASSERT_GE(ids.size(), 2);
    EXPECT_TRUE(FEModel::it().showAnswerImmediately());

    flow.step(press("next on the study instructions", C::NEXT, B::NEXT, "FE Question", QUESTION));
    EXPECT_EQ(flow.played(), (QStringList{"slide in from right fwd", "slide out to left fwd"}));
    // Clearing the study instructions uses up this Next: the index is still 0 and the question
    // still unanswered.
    expectAt(harness, 0, TO_CARD + QStringList{"FE Question|next"});
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::FE_STUDY_INSTRUCTIONS_SHOWN), "true");
    EXPECT_EQ(questionState(ids[0]), "U");
    EXPECT_FALSE(FEModel::it().showingInstructions());

    flow.step(answer(true, "FE Answer", ANSWER));
    EXPECT_EQ(flow.played(), QStringList{"none fwd"});
    // The answer card is stacked on its question and the index does not move. The Next after it
    // drops the card's entry and only then goes to index 1.
    expectAt(harness, 0, TO_CARD + QStringList{"FE Question|next", "FE Answer|next review"});
    EXPECT_EQ(questionState(ids[0]), "C");

    flow.step(press("next", C::NEXT, B::NEXT, "FE Question", QUESTION));
    expectAt(harness, 1, TO_CARD + QStringList{"FE Question|next"});
    flow.step(answer(false, "FE Answer", ANSWER));
    EXPECT_EQ(questionState(ids[1]), "I");
    flow.step(press("close on the answer card", C::CLOSE, B::CLOSE, "FE Summary", "FE Summary"));
    EXPECT_EQ(harness.historyNames(), ON_SUMMARY);
    EXPECT_EQ(totals(), "U=98 S=0 C=1 I=1");

    flow.step(reviewAll());
    expectAt(harness, 0, IN_REVIEW + QStringList{"FE Answer|<auto>"});
    flow.step(press("previous on the first card", C::PREV, B::PREVIOUS, "FE Answer", ANSWER, false));
    // A full review opens at index 0, so Previous has no earlier index to go to; this case does
    // log an ERROR.
    EXPECT_TRUE(log.contains(
        "ERROR   [FEPreviousReviewedProduction:execute] Failed executing production because the question index is: 0"));
    flow.step(press("next", C::NEXT, B::NEXT, "FE Answer", ANSWER));
    expectAt(harness, 1, IN_REVIEW + QStringList{"FE Answer|next review"});
    flow.step(press("previous", C::PREV, B::PREVIOUS, "FE Answer", ANSWER));
    expectAt(harness, 0, IN_REVIEW + QStringList{"FE Answer|next review"});
    flow.step(press("close the review", C::CLOSE, B::CLOSE, "FE Summary", "FE Summary"));
    flow.step(press("close the summary", C::CLOSE, B::CLOSE, "FE Splash", "FE Splash"));
}
