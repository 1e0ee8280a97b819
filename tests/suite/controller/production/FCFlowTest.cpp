/*
 * Plays the flash-card study through the controller by tapping, flipping and dropping cards, and
 * checks animations, history, card index and stored card states along the way. The first test runs
 * inside the suite and meets the instructions; the others run the flash-card app alone and store
 * the instructions setting first, so that their first drop already counts. Some helpers return a
 * step for Flow to run, others run steps themselves. The expectations read FCModel and AppModel
 * through their shared instances, so they see the session the controller is changing.
 */
#include "ControllerHarness.h"
#include "Flow.h"
#include "LogCapture.h"
#include "StudyScreens.h"
#include "TableEdits.h"

#include "IdentityAliases.h"
#include "controller/StateMachine.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/FCModel.h"
#include "suite/model/content/AnswerData.h"

#include <QTemporaryDir>

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {
const QString QUESTION = QStringLiteral("FC Outer View/FC Question");
const QString ANSWER = QStringLiteral("FC Outer View/FC Answer");
// The suite's history up to the pass-through state before the card. The card's own entry is left
// out because its input changes: <auto> on arrival, next after a drop or a step back.
const QStringList TO_CARD{"Suite Splash|<start>",     "Suite App Select|start",       "FC Chapter None|start FC",
                          "FC Chapter Some|select",   "FC Chapter to Breakdown|next", "FC Breakdown Ordered|<auto>",
                          "FC Breakdown to Card|next"};

// Turns the card over to its answer face.
void flip(Flow& flow)
{
    // Runs the step here rather than returning it, because played() covers the latest step only
    // and has to be checked before another one runs.
    flow.step({"flip", [](ControllerHarness& h) { return h.press(C::NEXT, B::FLIP); }, "FC Answer", ANSWER});
    EXPECT_EQ(flow.played(), QStringList{"flip left fwd"});
}

// Drops the card on a pile; the next card (or the summary after the last) comes in.
FlowStep drop(bool good, QString state = "FC Question", QString screen = QUESTION)
{
    // The defaults fit a drop with another card to follow; the last drop of a set passes the
    // summary's state and screen.
    return FlowStep{good ? "good pile" : "bad pile",
                    [good](ControllerHarness& h) {
                        return h.press(good ? C::GOOD_PILE : C::BAD_PILE, good ? B::CHECKMARK : B::RED_X);
                    },
                    std::move(state), std::move(screen)};
}

// The card index, the top of the history, and (when given) the stored state of one card.
void expectAt(const ControllerHarness& harness, int index, const QList<int>* cards = nullptr, int card = -1,
              const QString& state = {})
{
    EXPECT_EQ(FCModel::it().currentQuestionIndex(), index);
    // Dropping, flipping back and stepping back all leave this same single entry on top, so the
    // history does not grow with the cards studied.
    EXPECT_EQ(harness.historyNames().mid(TO_CARD.size()), QStringList{"FC Question|next"});
    if (cards) {
        // The card argument must be passed along with cards: its default of -1 is no index for
        // at().
        EXPECT_EQ(questionState(cards->at(card)), state);
    }
}

// Question ids in the order of the set. It needs a question set to exist, so call it only after a
// filter has been tapped.
QList<int> cardsOfSet()
{
    QList<int> ids;
    for (const QuestionInfo& info : FCModel::it().questionSet()->question())
        ids << info.questionId();
    return ids;
}

FlowStep studyAll()
{
    return FlowStep{"study all", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "FC Question", QUESTION};
}

}  // namespace

TEST(FCFlow, FlipsDropsOnBothPilesStepsBackAndStudiesTheBadPileAgainInTheSuite)
{
    ControllerHarness harness("jrvsuite");
    install();
    LogCapture log;
    Flow flow(harness);
    flow.step(press("start", C::START, B::START, "Suite App Select", "Suite App Select"));
    flow.step({"flash-card tile", [](ControllerHarness& h) { return tapTile(h, AppId::JRV_BRESK); }, "FC Chapter None",
               "FC Chapter"});
    // The help command leads nowhere from the chapter list: state and screen are expected to stay.
    flow.step(press("search key", C::HELP, nullptr, "FC Chapter None", "FC Chapter", false));
    flow.step({"tick chapter 1", [](ControllerHarness& h) { return tapChapter(h, 1, true); }, "FC Chapter Some",
               "FC Chapter"});
    flow.step(press("study button", C::NEXT, B::STUDY, "FC Breakdown Ordered", "FC Breakdown"));

    flow.step(studyAll());
    const QList<int> cards = cardsOfSet();
    ASSERT_EQ(cards.size(), 8);
    EXPECT_EQ(harness.historyNames(), TO_CARD + QStringList{"FC Question|<auto>"});
    EXPECT_TRUE(FCModel::it().showingInstructions());

    flip(flow);
    // With the instructions showing, the first drop only dismisses them: the index stays 0 and
    // card 0 stays U.
    flow.step(drop(true));
    EXPECT_EQ(flow.played(), (QStringList{"slide in from right fwd", "slide out to top right fwd"}));
    expectAt(harness, 0, &cards, 0, "U");
    EXPECT_EQ(AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN), "true");
    EXPECT_FALSE(FCModel::it().showingInstructions());

    flip(flow);
    // The same button flips both ways; the command, PREV instead of NEXT, decides the direction.
    flow.step({"flip back", [](ControllerHarness& h) { return h.press(C::PREV, B::FLIP); }, "FC Question", QUESTION});
    EXPECT_EQ(flow.played(), QStringList{"flip left back"});
    expectAt(harness, 0);

    flip(flow);
    flow.step(drop(true));
    expectAt(harness, 1, &cards, 0, "C");
    // A good card is recorded with the first answer the content has for it.
    EXPECT_EQ(FCModel::it().questionSet()->question().at(0).answerId(),
              AnswerData::fetchByQuestionId(cards[0]).first().answerId());
    flip(flow);
    flow.step(drop(false));
    expectAt(harness, 2, &cards, 1, "I");
    flow.step(
        {"previous card", [](ControllerHarness& h) { return h.press(C::PREV, B::PREVIOUS); }, "FC Question", QUESTION});
    EXPECT_EQ(flow.played(), (QStringList{"slide in from right back", "slide out to top left back"}));
    expectAt(harness, 1, &cards, 1, "U");
    flip(flow);
    flow.step(drop(true));
    expectAt(harness, 2, &cards, 1, "C");

    // Cards 2 to 7: bad, good, bad, good, bad, good; the last drop brings the summary.
    for (int card = 2; card < 7; ++card) {
        flip(flow);
        flow.step(drop(card % 2 == 1));
        expectAt(harness, card + 1, &cards, card, card % 2 == 1 ? "C" : "I");
    }
    flip(flow);
    flow.step(drop(true, "FC Summary", "FC Summary"));
    // No card follows the eighth, so the index stays on 7 instead of moving to 8.
    EXPECT_EQ(FCModel::it().currentQuestionIndex(), 7);
    EXPECT_EQ(harness.historyNames(), TO_CARD + QStringList{"FC Summary|close"});
    // Good are cards 0, 1, 3, 5 and 7, card 1 on its second drop; bad are 2, 4 and 6.
    EXPECT_EQ(totals(), "U=0 S=0 C=5 I=3");

    flow.step(press("continue", C::CLOSE, B::CONTINUE, "FC Breakdown Ordered", "FC Breakdown"));
    EXPECT_EQ(FCModel::it().sessionQuestionCount(), 0);
    flow.step({"study the bad pile", [](ControllerHarness& h) { return tapFilter(h, Q::INCORRECT); }, "FC Question",
               QUESTION});
    // Continuing emptied the question set but not the stored card states, which the filter picks
    // from.
    EXPECT_EQ(cardsOfSet(), (QList<int>{cards[2], cards[4], cards[6]}));
    flip(flow);
    flow.step(drop(true));
    flip(flow);
    flow.step(drop(false));
    flip(flow);
    flow.step(drop(true, "FC Summary", "FC Summary"));
    // Counts this round's three cards only, not all eight.
    EXPECT_EQ(totals(), "U=0 S=0 C=2 I=1");
    EXPECT_EQ(questionState(cards[2]), "C");
    EXPECT_EQ(questionState(cards[4]), "I");
    const int session = AppModel::it().sessionId();
    EXPECT_EQ(chapterRows(session), 1);

    flow.step(press("quit", C::QUIT, B::QUIT, "Suite App Select", "Suite App Select"));
    EXPECT_EQ(harness.savedStack(), (QStringList{"Suite Splash|<start>", "Suite App Select|start"}));
    EXPECT_EQ(chapterRows(session), 0);
    flow.step(press("back", C::CLOSE, nullptr, "Suite Splash", "Suite Splash"));

    QSignalSpy exits(&harness.controller(), &JRVSuite::exit);
    EXPECT_TRUE(harness.press(C::CLOSE));
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(harness.savedStack(), QStringList{"Suite Splash|<start>"});
    // The whole run is expected to log exactly one ERROR line, so zero fails as well as two.
    EXPECT_EQ(log.matching("ERROR").size(), 1) << log.lines().join('\n').toStdString();
}

namespace {
// For the app running alone, which starts on its own splash screen. Save FC_INSTRUCTIONS_SHOWN
// beforehand if the first drop is to be recorded.
void toFirstCard(Flow& flow)
{
    flow.step(press("start", C::START, B::START, "FC Chapter None", "FC Chapter"));
    flow.step({"tick chapter 1", [](ControllerHarness& h) { return tapChapter(h, 1, true); }, "FC Chapter Some",
               "FC Chapter"});
    flow.step(press("study button", C::NEXT, B::STUDY, "FC Breakdown Ordered", "FC Breakdown"));
    flow.step(studyAll());
}

// Ends on the breakdown, without the pass-through state, because closing a study returns to just
// this.
const QStringList FC_BREAKDOWN{"FC Splash|<start>", "FC Chapter None|start FC", "FC Chapter Some|select",
                               "FC Chapter to Breakdown|next", "FC Breakdown Ordered|<auto>"};
}  // namespace

TEST(FCFlow, SetupOnTheAnswerFaceComesBackToItAndCloseThereReturnsToTheBreakdown)
{
    ControllerHarness harness("jrvbresk");
    install();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN, "true");
    Flow flow(harness);
    toFirstCard(flow);
    flip(flow);
    flow.step(drop(true));
    EXPECT_EQ(FCModel::it().currentQuestionIndex(), 1);

    // The previous card comes back out of the good pile, its answer cleared.
    flow.step(press("previous card", C::PREV, B::PREVIOUS, "FC Question", QUESTION));
    EXPECT_EQ(flow.played(), (QStringList{"slide in from right back", "slide out to top right back"}));
    EXPECT_EQ(FCModel::it().currentQuestionIndex(), 0);
    EXPECT_EQ(questionState(FCModel::it().currentQuestionId()), "U");
    EXPECT_EQ(harness.historyNames(), FC_BREAKDOWN + QStringList({"FC Breakdown to Card|next", "FC Question|next"}));
    // No stop state may be left over once the step is complete; the same is checked after setup is
    // closed.
    EXPECT_EQ(harness.controller().stateMachine().stopState(), nullptr);

    flip(flow);
    // Kept to show that closing setup takes its entry off again and restores the history of the
    // answer face exactly.
    const QStringList flipped = harness.historyNames();
    flow.step(press("setup", C::SETUP, B::SETUP, "FC Setup", "FC Setup"));
    flow.step(press("close setup", C::CLOSE, B::APPLY, "FC Answer", ANSWER));
    EXPECT_EQ(flow.played(), QStringList{"slide in from bottom back"});
    EXPECT_EQ(harness.historyNames(), flipped);
    EXPECT_EQ(harness.controller().stateMachine().stopState(), nullptr);

    flow.step(press("close on the answer face", C::CLOSE, B::CLOSE, "FC Breakdown Ordered", "FC Breakdown"));
    EXPECT_EQ(flow.played(), (QStringList{"fade back", "slide in from right back"}));
    // Two entries go at once, the card and the pass-through state below it.
    EXPECT_EQ(harness.historyNames(), FC_BREAKDOWN);
    EXPECT_EQ(FCModel::it().sessionQuestionCount(), 0);
}

TEST(FCFlow, ACardWithoutAnAnswerOnTheGoodPileRecordsNothingAndTheStudyGoesOn)
{
    ControllerHarness harness("jrvbresk");
    install();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN, "true");
    // The first flash card of chapter 1 comes first in a sequential study.
    QTemporaryDir folder;
    const int firstCard = TableEdits::copyContentWithoutFirstCardAnswers(folder.path(), 1);
    ASSERT_NE(firstCard, 0);
    // Set before the study starts, so that its cards come from the altered copy.
    AppPaths::setInstallFolder(folder.path());
    LogCapture log;
    Flow flow(harness);
    toFirstCard(flow);
    EXPECT_EQ(FCModel::it().currentQuestionId(), firstCard);
    flip(flow);
    flow.step(drop(true));
    EXPECT_EQ(flow.played(), (QStringList{"slide in from right fwd", "slide out to top right fwd"}));
    EXPECT_EQ(FCModel::it().currentQuestionIndex(), 1);
    // The index has moved on although the card stays U: a card without an answer does not block
    // the study.
    EXPECT_EQ(questionState(firstCard), "U");
    EXPECT_EQ(log.matching("WARNING [FCWhatsNextProduction:execute] Nothing recorded: the card has no answer.").size(),
              1);
    EXPECT_EQ(harness.historyNames(), FC_BREAKDOWN + QStringList({"FC Breakdown to Card|next", "FC Question|next"}));
    flip(flow);
    flow.step(drop(true));
    EXPECT_TRUE(log.matching("ERROR").isEmpty()) << log.lines().join('\n').toStdString();
}

TEST(FCFlow, AnAnswerThatCannotBeStoredOnThePileReturnsToTheLastSavedCardAndTheStudyGoesOn)
{
    ControllerHarness harness("jrvbresk");
    install();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN, "true");
    Flow flow(harness);
    toFirstCard(flow);
    flip(flow);
    // Failed EXPECTs in the steps so far do not end the test, so it stops here rather than go on
    // to refuse writes from an unknown position.
    ASSERT_FALSE(::testing::Test::HasFailure());
    const QStringList onAnswer = harness.historyNames();
    const int card = FCModel::it().currentQuestionId();

    // The pile's answer write fails while the card sits on the blank pile screen.
    ASSERT_TRUE(TableEdits::refuseUpdates("question_set"));
    JRVSuite& controller = harness.controller();
    QSignalSpy errors(&controller, &JRVSuite::errorRaised);
    QSignalSpy finished(&controller.stateMachine(), &StateMachine::finished);
    LogCapture log;
    // The press itself is accepted and the write fails later, so the outcome is read only after
    // settle().
    EXPECT_TRUE(harness.press(C::BAD_PILE, B::RED_X));
    harness.settle();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(log.matching("ERROR   [JRVSuite:submitInput]").size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(harness.isBusy());
    EXPECT_EQ(harness.stateName(), "FC Answer");
    EXPECT_EQ(harness.activeScreen(), ANSWER);
    // Back to the stack as it was on the answer face, in memory and as saved: the pile state
    // leaves no entry.
    EXPECT_EQ(harness.historyNames(), onAnswer);
    EXPECT_EQ(harness.savedStack(), onAnswer);
    EXPECT_EQ(FCModel::it().currentQuestionId(), card);
    EXPECT_EQ(questionState(card), "U");

    // Once the write works again the same card goes onto the pile.
    ASSERT_TRUE(TableEdits::allowUpdates("question_set"));
    // The retry needs no new flip, since the card still lies on its answer face.
    flow.step(drop(false));
    EXPECT_EQ(questionState(card), "I");
    EXPECT_EQ(FCModel::it().currentQuestionIndex(), 1);
}
