#include "ControllerHarness.h"
#include "LogCapture.h"
#include "StudyScreens.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "controller/StateMachine.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/model/user/UserDB.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"

#include <gtest/gtest.h>

using namespace StudyScreens;
using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using Q = JRVSuiteQuestionStateIdentity;
using Setting = JRVSuiteAppSettingIdentity;

namespace {
const QString QUESTION = QStringLiteral("MC Outer View/MC Question");
const QString ANSWER = QStringLiteral("MC Outer View/MC Answer");
const QStringList ON_BREAKDOWN{"MC Splash|<start>", "MC Chapter None|start MC", "MC Chapter Some|select",
                               "MC Chapter to Breakdown|next", "MC Breakdown Ordered|<auto>"};
const QStringList ON_SUMMARY = ON_BREAKDOWN + QStringList{"MC Breakdown to Card|next", "MC Summary|close"};

Step answer(bool right)
{
    return Step{right ? "right answer" : "wrong answer",
                [right](ControllerHarness& h) { return chooseAnswer(h, right ? solutionOfCurrent() : wrongAnswerOfCurrent()); },
                "MC Answer", ANSWER};
}

Step next(QString state = "MC Question", QString screen = QUESTION)
{
    return press("next", C::NEXT, B::NEXT, std::move(state), std::move(screen));
}

std::function<void(ControllerHarness&)> at(int index, const QStringList& tail)
{
    return [=](ControllerHarness& h) {
        EXPECT_EQ(MCModel::it().currentQuestionIndex(), index);
        const QStringList history = h.historyNames();
        EXPECT_EQ(history.mid(history.size() - tail.size()), tail);
    };
}

QList<Step> toFirstQuestion()
{
    return {
        press("start", C::START, B::START, "MC Chapter None", "MC Chapter"),
        {"tick chapter 1", [](ControllerHarness& h) { return tapChapter(h, 1, true); }, "MC Chapter Some", "MC Chapter"},
        press("study button", C::NEXT, B::STUDY, "MC Breakdown Ordered", "MC Breakdown"),
        {"study all", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "MC Question", QUESTION, true,
         at(0, {"MC Breakdown to Card|next", "MC Question|<auto>"})},
    };
}
}  // namespace

TEST(MCFlow, AnswersRightAndWrongReviewsAllAndIncorrectAndQuits)
{
    ControllerHarness harness("jrvosket");
    install();
    LogCapture log;
    QList<int> ids;

    Step instructions = press("dismiss the study instructions", C::NEXT, B::NEXT, "MC Question", QUESTION);
    instructions.played = {"slide out to left fwd", "slide in from right fwd"};
    instructions.check = [&](ControllerHarness& h) {
        at(0, {"MC Breakdown to Card|next", "MC Question|next"})(h);
        EXPECT_EQ(AppModel::it().getAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN), "true");
        EXPECT_EQ(MCModel::it().selectedAnswerId(), 0);
        EXPECT_FALSE(MCModel::it().showingInstructions());
        for (const QuestionInfo& info : MCModel::it().questionSet()->question())
            ids << info.questionId();
    };
    Step right = answer(true);
    right.played = {"none fwd"};
    right.check = [&](ControllerHarness& h) {
        at(0, {"MC Breakdown to Card|next", "MC Question|next", "MC Answer|next review"})(h);
        EXPECT_EQ(questionState(ids[0]), "C");
    };
    Step wrong = answer(false);
    wrong.check = [&](ControllerHarness&) { EXPECT_EQ(questionState(ids[1]), "I"); };
    Step close = press("close on the third question", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary");
    close.played = {"slide in from right back", "fade back"};
    close.check = [&](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_SUMMARY);
        EXPECT_EQ(questionState(ids[2]), "U");
        EXPECT_EQ(totals(), QStringLiteral("U=%1 S=0 C=1 I=1").arg(ids.size() - 2));
    };
    const QStringList reviewTail{"MC Summary|close", "MC Summary to Card|closing"};
    Step reviewAll{"review all", [](ControllerHarness& h) { return tapReview(h, Q::ALL); }, "MC Answer", ANSWER};
    reviewAll.played = {"fade fwd", "slide in from right fwd"};
    reviewAll.check = [&](ControllerHarness& h) {
        at(0, reviewTail + QStringList{"MC Answer|<auto>"})(h);
        EXPECT_TRUE(MCModel::it().isInReview());
        EXPECT_TRUE(MCModel::it().showingInstructions());
    };
    Step refusedByCard = press("previous on the review instructions", C::PREV, B::PREVIOUS, "MC Answer", ANSWER, false);
    Step acknowledge = next("MC Answer", ANSWER);
    acknowledge.check = [&](ControllerHarness& h) {
        at(0, reviewTail + QStringList{"MC Answer|next review"})(h);
        EXPECT_EQ(AppModel::it().getAppSetting(Setting::MC_REVIEW_INSTRUCTIONS_SHOWN), "true");
        EXPECT_FALSE(MCModel::it().showingInstructions());
    };
    Step firstPrevious = press("previous on the first review card", C::PREV, B::PREVIOUS, "MC Answer", ANSWER, false);
    firstPrevious.check = [&](ControllerHarness&) {
        EXPECT_TRUE(log.contains("ERROR   [MCPreviousReviewedProduction:execute] The current question index is: 0"));
    };
    Step second = next("MC Answer", ANSWER);
    second.check = at(1, reviewTail + QStringList{"MC Answer|next review"});
    Step back = press("previous", C::PREV, B::PREVIOUS, "MC Answer", ANSWER);
    back.played = {"slide in from right back", "slide out to left back"};
    back.check = [&](ControllerHarness& h) {
        at(0, reviewTail + QStringList{"MC Answer|next review"})(h);
        EXPECT_EQ(h.controller().stateMachine().stopState(), nullptr);
    };
    QStringList beforeSetup;
    Step setup = press("setup on a review card", C::SETUP, B::SETUP, "MC Setup", "MC Setup");
    setup.check = [&](ControllerHarness& h) { beforeSetup = h.historyNames().mid(0, h.historyNames().size() - 1); };
    Step closeSetup = press("close setup", C::CLOSE, B::APPLY, "MC Answer", ANSWER);
    closeSetup.played = {"slide in from bottom back"};
    closeSetup.check = [&](ControllerHarness& h) { EXPECT_EQ(h.historyNames(), beforeSetup); };
    Step closeReview = press("close the review", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary");
    closeReview.played = {"slide in from right back", "fade back"};
    closeReview.check = [&](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_SUMMARY);
        EXPECT_TRUE(MCModel::it().isInReview());
        EXPECT_EQ(AppModel::it().getAppSetting(Setting::MODEL_IS_IN_REVIEW), "true");
    };
    Step reviewIncorrect{"review incorrect", [](ControllerHarness& h) { return tapReview(h, Q::INCORRECT); },
                         "MC Answer", ANSWER};
    reviewIncorrect.check = at(1, reviewTail + QStringList{"MC Answer|<auto>"});
    // The first card of an incorrect-only review stands at index 1 with nothing before it.
    QStringList onFirstIncorrect;
    Step swipeBack = press("previous on the first incorrect card", C::PREV, nullptr, "MC Answer", ANSWER, false);
    swipeBack.check = [&](ControllerHarness& h) {
        at(1, reviewTail + QStringList{"MC Answer|<auto>"})(h);
        EXPECT_EQ(h.controller().stateMachine().stopState(), nullptr);
    };

    QList<Step> steps = toFirstQuestion();
    steps << instructions << right << next() << wrong << next() << close << reviewAll << refusedByCard << acknowledge
          << firstPrevious << second << back << setup << closeSetup << closeReview << reviewIncorrect << swipeBack;
    run(harness, steps);
    ASSERT_FALSE(::testing::Test::HasFailure());

    // Through the rest of the incorrect and unanswered questions: the last one closes to the summary.
    // One "next" per card shown; the one on the last card closes the review.
    int shown = 0;
    for (; harness.stateName() == "MC Answer" && shown < 40; ++shown) {
        EXPECT_TRUE(harness.press(C::NEXT, B::NEXT));
        EXPECT_FALSE(harness.isBusy());
        EXPECT_EQ(harness.savedStack(), harness.historyNames());
    }
    EXPECT_EQ(harness.stateName(), "MC Summary");
    // Every question but the one answered right: the incorrect and the unanswered ones.
    EXPECT_EQ(shown, ids.size() - 1);
    EXPECT_EQ(harness.historyNames(), ON_SUMMARY);

    run(harness, {press("quit", C::QUIT, B::QUIT, "MC Splash", "MC Splash")});
    EXPECT_EQ(harness.savedStack(), QStringList{"MC Splash|<start>"});
    EXPECT_EQ(questionState(ids[0]), "C");
    EXPECT_EQ(questionState(ids[1]), "I");
    EXPECT_EQ(questionState(ids[2]), "U");
    EXPECT_EQ(log.matching("ERROR").size(), 1) << log.lines().join('\n').toStdString();
}

TEST(MCFlow, CloseOnTheFirstQuestionGoesBackToTheBreakdownAndOnAnAnswerCardToTheSummary)
{
    ControllerHarness harness("jrvosket");
    install();
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
    QList<Step> steps = toFirstQuestion();
    Step close = press("close on the first question", C::CLOSE, B::CLOSE, "MC Breakdown Ordered", "MC Breakdown");
    close.played = {"slide in from right back", "fade back"};
    close.check = [](ControllerHarness& h) { EXPECT_EQ(h.historyNames(), ON_BREAKDOWN); };
    Step closeAnswer = press("close on the answer card", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary");
    closeAnswer.played = {"slide in from right back", "fade back"};
    closeAnswer.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_SUMMARY);
        EXPECT_FALSE(MCModel::it().isInReview());
    };
    Step again = press("continue", C::CLOSE, B::CONTINUE, "MC Breakdown Ordered", "MC Breakdown");
    again.check = [](ControllerHarness& h) { EXPECT_EQ(h.historyNames(), ON_BREAKDOWN); };
    const Step studyAll = steps.last();
    steps << close << studyAll << answer(false) << closeAnswer << again;
    run(harness, steps);
}

// Leaving the review instructions with Close leaves the model's flag set; the next study must
// still move on from an answered question.
TEST(MCFlow, ClosingTheReviewInstructionsDoesNotBringAnAnsweredQuestionBackInTheNextStudy)
{
    ControllerHarness harness("jrvosket");
    install();
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
    int first = 0;
    QList<Step> steps = toFirstQuestion();
    steps << answer(true) << next() << press("close", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary");
    Step review{"review all", [](ControllerHarness& h) { return tapReview(h, Q::ALL); }, "MC Answer", ANSWER};
    review.check = [](ControllerHarness&) { EXPECT_TRUE(MCModel::it().showingInstructions()); };
    Step leave = press("close the review instructions", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary");
    leave.check = [](ControllerHarness&) {
        EXPECT_TRUE(MCModel::it().showingInstructions());
        EXPECT_NE(AppModel::it().getAppSetting(Setting::MC_REVIEW_INSTRUCTIONS_SHOWN), "true");
    };
    Step study{"study all again", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "MC Question", QUESTION};
    study.check = [&](ControllerHarness&) { first = MCModel::it().currentQuestionId(); };
    Step moveOn = next();
    moveOn.check = [&](ControllerHarness& h) {
        at(1, {"MC Breakdown to Card|next", "MC Question|next"})(h);
        EXPECT_NE(MCModel::it().currentQuestionId(), first);
    };
    steps << review << leave << press("continue", C::CLOSE, B::CONTINUE, "MC Breakdown Ordered", "MC Breakdown")
          << study << answer(false) << moveOn;
    run(harness, steps);
}

// Past the last question the blank screen fades to the summary: no study screen is built
// again for a state that has no card, and none slides out empty.
TEST(MCFlow, TheLastNextOfAStudyAndOfAReviewFadesToTheSummary)
{
    ControllerHarness harness("jrvosket");
    install();
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
    AppModel::it().saveAppSetting(Setting::MC_REVIEW_INSTRUCTIONS_SHOWN, "true");
    run(harness, toFirstQuestion());
    const int count = MCModel::it().sessionQuestionCount();
    ASSERT_GE(count, 2);
    QList<Step> steps;
    for (int i = 0; i < count - 1; ++i)
        steps << answer(i % 2 == 0) << next();
    Step last = next("MC Summary", "MC Summary");
    last.played = {"slide out to left fwd", "fade fwd"};
    last.check = [](ControllerHarness& h) { EXPECT_EQ(h.historyNames(), ON_SUMMARY); };
    steps << answer(true) << last;
    steps << Step{"review all", [](ControllerHarness& h) { return tapReview(h, Q::ALL); }, "MC Answer", ANSWER};
    for (int i = 0; i < count - 1; ++i)
        steps << next("MC Answer", ANSWER);
    Step lastReviewed = next("MC Summary", "MC Summary");
    lastReviewed.played = {"slide out to left fwd", "fade back"};
    lastReviewed.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_SUMMARY);
        EXPECT_TRUE(MCModel::it().isInReview());
    };
    steps << lastReviewed;
    run(harness, steps);
}

namespace {
struct LetterCase {
    const char* name;
    int letter;    // 0 to 3: A to D; -1: the text "B"; -2: no data
    int recorded;  // position in the stored order; -1: the answer id 0; -2: nothing recorded
};
}  // namespace

class MCLetters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(MCLetters, MapToTheStoredOrderOfTheQuestion)
{
    const LetterCase& c = GetParam();
    ControllerHarness harness("jrvosket");
    install();
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
    run(harness, toFirstQuestion());
    const int session = AppModel::it().sessionId();
    const int question = MCModel::it().currentQuestionId();
    // Three answers stored, in an order of our own, as a shorter question would have.
    QList<int> order = AnswerOrderData::fetch(session, question).answer();
    std::reverse(order.begin(), order.end());
    order.removeLast();
    SqlStatement drop(QStringLiteral("DELETE FROM answer_order WHERE session_id = :s AND question_id = :q"));
    drop.bind(":s", session);
    drop.bind(":q", question);
    ASSERT_TRUE(UserDB::it().commonPreparedQuery(drop).has_value());
    for (int i = 0; i < order.size(); ++i) {
        SqlStatement insert(QStringLiteral(
            "INSERT INTO answer_order (session_id, question_id, answer_id, ordinal) VALUES (:s, :q, :a, :o)"));
        insert.bind(":s", session);
        insert.bind(":q", question);
        insert.bind(":a", order[i]);
        insert.bind(":o", i);
        ASSERT_TRUE(UserDB::it().commonPreparedQuery(insert).has_value());
    }
    MCModel::it().setSelectedAnswerId(order[0]);

    const QVariant info = c.letter >= 0   ? QVariant::fromValue(JRVSuiteAnswerChoiceIdentity::all().at(c.letter))
                          : c.letter == -1 ? QVariant(QStringLiteral("B"))
                                           : QVariant();
    EXPECT_TRUE(harness.press(C::NEXT, B::CHOICE_A, info));
    EXPECT_EQ(harness.stateName(), "MC Answer");
    const int expected = c.recorded >= 0 ? order[c.recorded] : c.recorded == -1 ? 0 : order[0];
    EXPECT_EQ(MCModel::it().questionSet()->question().at(0).answerId(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    AnswerButtons, MCLetters,
    ::testing::Values(LetterCase{"A", 0, 0}, LetterCase{"B", 1, 1}, LetterCase{"C", 2, 2},
                      LetterCase{"DBeyondTheAnswers", 3, -1}, LetterCase{"TextIsNoLetter", -1, -2},
                      LetterCase{"NoData", -2, -2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MCFlow, AnAnswerWithoutAStoredOrderIsRefusedAndTheCardStaysUsable)
{
    ControllerHarness harness("jrvosket");
    install();
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
    run(harness, toFirstQuestion());
    const int session = AppModel::it().sessionId();
    const int question = MCModel::it().currentQuestionId();
    const QStringList before = harness.historyNames();
    AnswerOrderData::remove(session, question);
    LogCapture log;
    EXPECT_FALSE(harness.press(C::NEXT, B::CHOICE_B, QVariant::fromValue(JRVSuiteAnswerChoiceIdentity::B)));
    EXPECT_FALSE(harness.isBusy());
    EXPECT_EQ(harness.stateName(), "MC Question");
    EXPECT_EQ(harness.historyNames(), before);
    EXPECT_EQ(MCModel::it().selectedAnswerId(), 0);
    EXPECT_EQ(log.matching("ERROR   [JRVSuite:submitInput]").size(), 1) << log.lines().join('\n').toStdString();

    AnswerOrderData::establish(session, question, true);
    run(harness, {answer(true)});
    EXPECT_EQ(questionState(question), "C");
}
