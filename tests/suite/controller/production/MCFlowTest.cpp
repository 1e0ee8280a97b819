/*
 * Drives multiple choice sessions through the controller: chapter selection, breakdown, questions,
 * answer cards, summary and reviews. Most tests begin with toFirstQuestion and then hand steps to
 * a Flow, each naming the state and screen it should reach, while the assertions in between look
 * at the models, the history and the log. Settings that suppress instructions have to be saved
 * before the study starts, because an instruction page uses up one Next. Where the next state is
 * not known beforehand, or a press is meant to fail, the tests press through the harness directly.
 */
#include "ControllerHarness.h"
#include "Flow.h"
#include "LogCapture.h"
#include "StudyScreens.h"
#include "TableEdits.h"

#include "IdentityAliases.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/user/AnswerOrderData.h"

#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {
const QString QUESTION = QStringLiteral("MC Outer View/MC Question");
const QString ANSWER = QStringLiteral("MC Outer View/MC Answer");
const QStringList ON_BREAKDOWN{"MC Splash|<start>", "MC Chapter None|start MC", "MC Chapter Some|select",
                               "MC Chapter to Breakdown|next", "MC Breakdown Ordered|<auto>"};
// The summary keeps the way to the cards but no question or answer entry, so every study that ends
// there has the same history, however many questions were seen.
const QStringList ON_SUMMARY = ON_BREAKDOWN + QStringList{"MC Breakdown to Card|next", "MC Summary|close"};

FlowStep answer(bool right)
{
    // The choice is made when the step runs, so one helper serves whichever question is current by
    // then.
    return FlowStep{
        right ? "right answer" : "wrong answer",
        [right](ControllerHarness& h) { return chooseAnswer(h, right ? solutionOfCurrent() : wrongAnswerOfCurrent()); },
        "MC Answer", ANSWER};
}

// The defaults suit a study, where Next leads to a question; a review passes the answer state and
// screen instead, since it goes from answer card to answer card.
FlowStep next(QString state = "MC Question", QString screen = QUESTION)
{
    return press("next", C::NEXT, B::NEXT, std::move(state), std::move(screen));
}

FlowStep studyAll()
{
    return FlowStep{"study all", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "MC Question", QUESTION};
}

FlowStep review(const JRVSuiteQuestionStateIdentity* reviewType)
{
    // The name is read at once but the pointer is used only when the step runs, so it must not be
    // null and must still be valid then.
    return FlowStep{"review " + reviewType->name(),
                    [reviewType](ControllerHarness& h) { return tapReview(h, reviewType); }, "MC Answer", ANSWER};
}

// The question index and the top of the history.
void expectAt(const ControllerHarness& harness, int index, const QStringList& tail)
{
    EXPECT_EQ(MCModel::it().currentQuestionIndex(), index);
    // Only the last entries are compared, as many as the tail has: a tail of two against a history
    // of six looks at entries 4 and 5. A history shorter than the tail cannot match.
    const QStringList history = harness.historyNames();
    EXPECT_EQ(history.mid(history.size() - tail.size()), tail);
}

void toFirstQuestion(Flow& flow, const ControllerHarness& harness)
{
    flow.step(press("start", C::START, B::START, "MC Chapter None", "MC Chapter"));
    // Ticking a chapter keeps the screen but changes the state from "MC Chapter None" to "MC
    // Chapter Some"; the study button is pressed from there.
    flow.step({"tick chapter 1", [](ControllerHarness& h) { return tapChapter(h, 1, true); }, "MC Chapter Some",
               "MC Chapter"});
    flow.step(press("study button", C::NEXT, B::STUDY, "MC Breakdown Ordered", "MC Breakdown"));
    flow.step(studyAll());
    expectAt(harness, 0, {"MC Breakdown to Card|next", "MC Question|<auto>"});
}
}  // namespace

TEST(MCFlow, AnswersRightAndWrongReviewsAllAndIncorrectAndQuits)
{
    ControllerHarness harness("jrvosket");
    install();
    LogCapture log;
    Flow flow(harness);
    toFirstQuestion(flow, harness);

    flow.step(press("dismiss the study instructions", C::NEXT, B::NEXT, "MC Question", QUESTION));
    EXPECT_EQ(flow.played(), (QStringList{"slide in from right fwd", "slide out to left fwd"}));
    // The first Next only clears the instructions: the index stays 0, and the question's entry
    // changes from "<auto>" to "next".
    expectAt(harness, 0, {"MC Breakdown to Card|next", "MC Question|next"});
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN), "true");
    EXPECT_EQ(MCModel::it().selectedAnswerId(), 0);
    EXPECT_FALSE(MCModel::it().showingInstructions());
    QList<int> ids;
    for (const QuestionInfo& info : MCModel::it().questionSet()->question())
        ids << info.questionId();
    ASSERT_GE(ids.size(), 3);

    flow.step(answer(true));
    EXPECT_EQ(flow.played(), QStringList{"none fwd"});
    // The answer card lies on top of its question at the same index; the Next that follows removes
    // it again.
    expectAt(harness, 0, {"MC Breakdown to Card|next", "MC Question|next", "MC Answer|next review"});
    EXPECT_EQ(questionState(ids[0]), "C");
    flow.step(next());
    flow.step(answer(false));
    EXPECT_EQ(questionState(ids[1]), "I");
    flow.step(next());

    flow.step(press("close on the third question", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary"));
    EXPECT_EQ(flow.played(), (QStringList{"fade back", "slide in from right back"}));
    EXPECT_EQ(harness.historyNames(), ON_SUMMARY);
    EXPECT_EQ(questionState(ids[2]), "U");
    // Two questions were answered and the third was closed untouched, so all but two are
    // unanswered: with 10 questions this reads U=8.
    EXPECT_EQ(totals(), QStringLiteral("U=%1 S=0 C=1 I=1").arg(ids.size() - 2));

    const QStringList reviewTail{"MC Summary|close", "MC Summary to Card|closing"};
    flow.step(review(Q::ALL));
    EXPECT_EQ(flow.played(), (QStringList{"fade fwd", "slide in from right fwd"}));
    expectAt(harness, 0, reviewTail + QStringList{"MC Answer|<auto>"});
    EXPECT_TRUE(MCModel::it().isInReview());
    EXPECT_TRUE(MCModel::it().showingInstructions());

    // Previous does not leave the instructions; it takes the Next below to clear them, still at
    // index 0.
    flow.step(press("previous on the review instructions", C::PREV, B::PREVIOUS, "MC Answer", ANSWER, false));
    flow.step(next("MC Answer", ANSWER));
    expectAt(harness, 0, reviewTail + QStringList{"MC Answer|next review"});
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::MC_REVIEW_INSTRUCTIONS_SHOWN), "true");
    EXPECT_FALSE(MCModel::it().showingInstructions());

    flow.step(press("previous on the first review card", C::PREV, B::PREVIOUS, "MC Answer", ANSWER, false));
    EXPECT_TRUE(log.contains("ERROR   [MCPreviousReviewedProduction:execute] The current question index is: 0"));
    flow.step(next("MC Answer", ANSWER));
    expectAt(harness, 1, reviewTail + QStringList{"MC Answer|next review"});
    flow.step(press("previous", C::PREV, B::PREVIOUS, "MC Answer", ANSWER));
    EXPECT_EQ(flow.played(), (QStringList{"slide in from right back", "slide out to left back"}));
    expectAt(harness, 0, reviewTail + QStringList{"MC Answer|next review"});
    EXPECT_EQ(harness.controller().stateMachine().stopState(), nullptr);

    flow.step(press("setup on a review card", C::SETUP, B::SETUP, "MC Setup", "MC Setup"));
    // The last entry belongs to the setup screen, so without it this is the history as it stood on
    // the review card. Closing setup must bring back exactly that.
    const QStringList beforeSetup = harness.historyNames().mid(0, harness.historyNames().size() - 1);
    flow.step(press("close setup", C::CLOSE, B::APPLY, "MC Answer", ANSWER));
    EXPECT_EQ(flow.played(), QStringList{"slide in from bottom back"});
    EXPECT_EQ(harness.historyNames(), beforeSetup);

    flow.step(press("close the review", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary"));
    EXPECT_EQ(flow.played(), (QStringList{"fade back", "slide in from right back"}));
    EXPECT_EQ(harness.historyNames(), ON_SUMMARY);
    // Closing to the summary does not end the review mode: it stays set both in the model and in
    // the saved setting.
    EXPECT_TRUE(MCModel::it().isInReview());
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::MODEL_IS_IN_REVIEW), "true");

    flow.step(review(Q::INCORRECT));
    // Index 0 was answered right, so the review opens at index 1. No instructions come first this
    // time, because the earlier review recorded them as shown.
    expectAt(harness, 1, reviewTail + QStringList{"MC Answer|<auto>"});
    // The first card of an incorrect-only review stands at index 1 with nothing before it.
    flow.step(press("previous on the first incorrect card", C::PREV, nullptr, "MC Answer", ANSWER, false));
    expectAt(harness, 1, reviewTail + QStringList{"MC Answer|<auto>"});
    EXPECT_EQ(harness.controller().stateMachine().stopState(), nullptr);
    // The loop below relies on standing on the first incorrect card, so an earlier failure stops
    // the test here rather than setting off a run of misleading ones.
    ASSERT_FALSE(::testing::Test::HasFailure());

    // Through the rest of the incorrect and unanswered questions: the last one closes to the summary.
    // One "next" per card shown; the one on the last card closes the review.
    int shown = 0;
    // The limit of 40 ends the loop should the review never close. It also caps the question set
    // at 41, since one question is skipped; a larger set would need a higher limit.
    for (; harness.stateName() == "MC Answer" && shown < 40; ++shown) {
        // Pressed on the harness and not as a flow step, because a step names its target state and
        // only the last card leads to the summary.
        EXPECT_TRUE(harness.press(C::NEXT, B::NEXT));
        EXPECT_FALSE(harness.isBusy());
        EXPECT_EQ(harness.savedStack(), harness.historyNames());
    }
    EXPECT_EQ(harness.stateName(), "MC Summary");
    // Every question but the one answered right: the incorrect and the unanswered ones.
    EXPECT_EQ(shown, ids.size() - 1);
    EXPECT_EQ(harness.historyNames(), ON_SUMMARY);

    // Quitting cuts the history down to the splash entry but leaves the recorded answers alone.
    flow.step(press("quit", C::QUIT, B::QUIT, "MC Splash", "MC Splash"));
    EXPECT_EQ(harness.savedStack(), QStringList{"MC Splash|<start>"});
    EXPECT_EQ(questionState(ids[0]), "C");
    EXPECT_EQ(questionState(ids[1]), "I");
    EXPECT_EQ(questionState(ids[2]), "U");
    // The whole run may log one ERROR, the one for Previous at index 0 of the full review; the
    // other refused Previous presses must add none.
    EXPECT_EQ(log.matching("ERROR").size(), 1) << log.lines().join('\n').toStdString();
}

TEST(MCFlow, CloseOnTheFirstQuestionGoesBackToTheBreakdownAndOnAnAnswerCardToTheSummary)
{
    ControllerHarness harness("jrvosket");
    install();
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
    Flow flow(harness);
    toFirstQuestion(flow, harness);
    // Closing the first question unanswered skips the summary and returns to the breakdown. After
    // an answer to that same question, as below, Close leads to the summary.
    flow.step(press("close on the first question", C::CLOSE, B::CLOSE, "MC Breakdown Ordered", "MC Breakdown"));
    EXPECT_EQ(flow.played(), (QStringList{"fade back", "slide in from right back"}));
    EXPECT_EQ(harness.historyNames(), ON_BREAKDOWN);
    flow.step(studyAll());
    expectAt(harness, 0, {"MC Breakdown to Card|next", "MC Question|<auto>"});
    flow.step(answer(false));
    flow.step(press("close on the answer card", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary"));
    EXPECT_EQ(flow.played(), (QStringList{"fade back", "slide in from right back"}));
    EXPECT_EQ(harness.historyNames(), ON_SUMMARY);
    EXPECT_FALSE(MCModel::it().isInReview());
    // This is the same CLOSE command as before, but from the summary of a study it leads back to
    // the breakdown.
    flow.step(press("continue", C::CLOSE, B::CONTINUE, "MC Breakdown Ordered", "MC Breakdown"));
    EXPECT_EQ(harness.historyNames(), ON_BREAKDOWN);
}

// A progress reset from the setup screen in the middle of an incorrect-only review showed a
// correctly answered card titled with the review position it had reached, and the review
// then ended early. The review now starts over: each card agrees with its "k of n", and the
// review shows every incorrect and unanswered question before it closes.
TEST(MCFlow, AResetDuringAnIncorrectReviewStartsItOver)
{
    ControllerHarness harness("jrvosket");
    install();
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
    AppModel::it().saveAppSetting(Setting::MC_REVIEW_INSTRUCTIONS_SHOWN, "true");
    Flow flow(harness);
    toFirstQuestion(flow, harness);
    MCModel& m = MCModel::it();
    QList<int> ids;
    for (const QuestionInfo& info : m.questionSet()->question())
        ids << info.questionId();
    // Six questions give a review of five cards. The table below walks through four of them and
    // each Next there must still land on an answer card, so a fifth has to exist.
    ASSERT_GE(ids.size(), 6);
    // This leaves indexes 0, 2 and 3 wrong and index 1 right; everything from index 4 on stays
    // unanswered. The review order is therefore 0, 2, 3, 4 and so on.
    for (const bool right : {false, true, false, false}) {
        flow.step(answer(right));
        flow.step(next());
    }
    flow.step(press("close", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary"));
    // The wrong answers and the questions left unanswered.
    const QString n = QString::number(ids.size() - 1);
    // Built afresh on each call from the model's current review position, while n stays fixed. It
    // has to be called after the step whose card it describes.
    const auto title = [&] { return QStringLiteral("%1 of %2").arg(m.currentReviewIncorrectIndex()).arg(n); };

    flow.step(review(Q::INCORRECT));
    EXPECT_EQ(m.currentQuestionId(), ids[0]);
    flow.step(next("MC Answer", ANSWER));
    EXPECT_EQ(m.currentQuestionId(), ids[2]);
    EXPECT_EQ(title(), "2 of " + n);

    flow.step(press("setup", C::SETUP, B::SETUP, "MC Setup", "MC Setup"));
    // The reset is called on the model while the setup screen is open. Its callback marks both
    // instruction pages as not shown, which is why they return after Apply.
    m.reset(QType::MULTIPLE_CHOICE, [] {
        AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "false");
        AppModel::it().saveAppSetting(Setting::MC_REVIEW_INSTRUCTIONS_SHOWN, "false");
    });
    flow.step(press("apply", C::CLOSE, B::APPLY, "MC Answer", ANSWER));
    // The review instructions come back with the reset, over the review's first card.
    EXPECT_TRUE(m.showingInstructions());
    // This Next only clears the instructions, so the table starts at the first card again, "1 of
    // n".
    flow.step(next("MC Answer", ANSWER));
    const struct {
        int card;
        const char* title;
    } steps[] = {{ids[0], "1 of "}, {ids[2], "2 of "}, {ids[3], "3 of "}, {ids[4], "4 of "}};
    // The right answer at index 1 is still left out after the reset, and the position counts
    // review cards, not question indexes: index 2 is "2 of n".
    for (const auto& step : steps) {
        SCOPED_TRACE(step.title);
        EXPECT_EQ(m.currentQuestionId(), step.card);
        EXPECT_EQ(title(), step.title + n);
        flow.step(next("MC Answer", ANSWER));
    }
    // On to the last card, then the summary: every one of the n cards shown.
    int shown = 5;
    // Four cards are done, so counting resumes at 5. The counter ends one past the last card: with
    // six questions n is 5, the loop runs once, shown becomes 6, and 6 - 1 matches n.
    for (; harness.stateName() == "MC Answer" && shown < 100; ++shown) {
        EXPECT_EQ(title(), QStringLiteral("%1 of %2").arg(shown).arg(n));
        EXPECT_TRUE(harness.press(C::NEXT, B::NEXT));
    }
    EXPECT_EQ(harness.stateName(), "MC Summary");
    EXPECT_EQ(QString::number(shown - 1), n);
}

namespace {
// One press of an answer button: letter selects the data sent along, recorded the answer expected
// in the question set afterwards.
struct LetterCase {
    // Becomes part of the generated test name, so it must be unique and made of letters, digits or
    // underscores.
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
    Flow flow(harness);
    toFirstQuestion(flow, harness);
    const int session = AppModel::it().sessionId();
    const int question = MCModel::it().currentQuestionId();
    // Three answers stored, in an order of our own, as a shorter question would have.
    QList<int> order = AnswerOrderData::fetch(session, question).answer();
    // Reversing gives each letter a different id than before, so a lookup in the earlier order
    // would be noticed. For example 11, 12, 13, 14 becomes 14, 13, 12 once the last is dropped: A
    // now means 14, and D means nothing.
    std::reverse(order.begin(), order.end());
    order.removeLast();
    ASSERT_TRUE(TableEdits::writeAnswerOrder(session, question, order));
    // Selected beforehand, so that the cases without a usable letter have a known answer to keep.
    MCModel::it().setSelectedAnswerId(order[0]);

    const QVariant info = c.letter >= 0    ? QVariant::fromValue(JRVSuiteAnswerChoiceIdentity::all().at(c.letter))
                          : c.letter == -1 ? QVariant(QStringLiteral("B"))
                                           : QVariant();
    // Every case presses the same button and only the data differs, so the letter must come from
    // the data and not from the button.
    EXPECT_TRUE(harness.press(C::NEXT, B::CHOICE_A, info));
    EXPECT_EQ(harness.stateName(), "MC Answer");
    // A position of 1 expects order[1], and -1 expects the id 0. With -2 the press changes
    // nothing, so the answer selected above, order[0], is the one found.
    const int expected = c.recorded >= 0 ? order[c.recorded] : c.recorded == -1 ? 0 : order[0];
    EXPECT_EQ(MCModel::it().questionSet()->question().at(0).answerId(), expected);
}

INSTANTIATE_TEST_SUITE_P(AnswerButtons, MCLetters,
                         ::testing::Values(LetterCase{"A", 0, 0}, LetterCase{"B", 1, 1}, LetterCase{"C", 2, 2},
                                           LetterCase{"DBeyondTheAnswers", 3, -1}, LetterCase{"TextIsNoLetter", -1, -2},
                                           LetterCase{"NoData", -2, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MCFlow, AnAnswerWithoutAStoredOrderIsRefusedAndTheCardStaysUsable)
{
    ControllerHarness harness("jrvosket");
    install();
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
    Flow flow(harness);
    toFirstQuestion(flow, harness);
    const int session = AppModel::it().sessionId();
    const int question = MCModel::it().currentQuestionId();
    const QStringList before = harness.historyNames();
    AnswerOrderData::remove(session, question);
    // Capturing starts after the order is removed and just before the press, so the single ERROR
    // counted below belongs to the refused answer.
    LogCapture log;
    // A refused answer must leave no trace: the controller is not left busy, state and history are
    // unchanged, and no answer is selected.
    EXPECT_FALSE(harness.press(C::NEXT, B::CHOICE_B, QVariant::fromValue(JRVSuiteAnswerChoiceIdentity::B)));
    EXPECT_FALSE(harness.isBusy());
    EXPECT_EQ(harness.stateName(), "MC Question");
    EXPECT_EQ(harness.historyNames(), before);
    EXPECT_EQ(MCModel::it().selectedAnswerId(), 0);
    EXPECT_EQ(log.matching("ERROR   [JRVSuite:submitInput]").size(), 1) << log.lines().join('\n').toStdString();

    // With an order stored again, the same card takes an answer without being reopened, which
    // shows that the refusal did not block it.
    AnswerOrderData::establish(session, question, true);
    flow.step(answer(true));
    EXPECT_EQ(questionState(question), "C");
}
