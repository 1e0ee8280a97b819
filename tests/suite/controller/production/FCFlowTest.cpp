#include "ControllerHarness.h"
#include "LogCapture.h"
#include "StudyScreens.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/FCModel.h"
#include "controller/StateMachine.h"
#include "model/DatabaseBase.h"
#include "suite/AppPaths.h"
#include "suite/model/content/AnswerData.h"
#include "suite/model/user/UserDB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace StudyScreens;
using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using Q = JRVSuiteQuestionStateIdentity;
using App = JRVSuiteApplicationIdentity;

namespace {
const QString QUESTION = QStringLiteral("FC Outer View/FC Question");
const QString ANSWER = QStringLiteral("FC Outer View/FC Answer");
const QStringList TO_CARD{"Suite Splash|<start>", "Suite App Select|start", "FC Chapter None|start FC",
                          "FC Chapter Some|select", "FC Chapter to Breakdown|next", "FC Breakdown Ordered|<auto>",
                          "FC Breakdown to Card|next"};

Step flip()
{
    Step step{"flip", [](ControllerHarness& h) { return h.press(C::NEXT, B::FLIP); }, "FC Answer", ANSWER};
    step.played = {"flip left fwd"};
    return step;
}

// Drops the card on a pile; the next card (or the summary after the last) comes in.
Step drop(bool good, QString state = "FC Question", QString screen = QUESTION)
{
    return Step{good ? "good pile" : "bad pile",
                [good](ControllerHarness& h) {
                    return h.press(good ? C::GOOD_PILE : C::BAD_PILE, good ? B::CHECKMARK : B::RED_X);
                },
                std::move(state), std::move(screen)};
}

std::function<void(ControllerHarness&)> at(int index, QList<int>* cards = nullptr, int card = -1, QString state = {})
{
    return [=](ControllerHarness& h) {
        EXPECT_EQ(FCModel::it().currentQuestionIndex(), index);
        EXPECT_EQ(h.historyNames().mid(TO_CARD.size()), QStringList{"FC Question|next"});
        if (cards) {
            EXPECT_EQ(questionState(cards->at(card)), state);
        }
    };
}

QList<int> cardsOfSet()
{
    QList<int> ids;
    for (const QuestionInfo& info : FCModel::it().questionSet()->question())
        ids << info.questionId();
    return ids;
}

}  // namespace

TEST(FCFlow, FlipsDropsOnBothPilesStepsBackAndStudiesTheBadPileAgainInTheSuite)
{
    ControllerHarness harness("jrvsuite");
    install();
    LogCapture log;
    QList<int> cards;

    Step study{"study all", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "FC Question", QUESTION};
    study.check = [&](ControllerHarness& h) {
        cards = cardsOfSet();
        EXPECT_EQ(cards.size(), 8);
        EXPECT_EQ(h.historyNames(), TO_CARD + QStringList{"FC Question|<auto>"});
        EXPECT_TRUE(FCModel::it().showingInstructions());
    };
    Step firstDrop = drop(true);
    firstDrop.played = {"slide out to top right fwd", "slide in from right fwd"};
    firstDrop.check = [&](ControllerHarness& h) {

        at(0, &cards, 0, "U")(h);
        EXPECT_EQ(AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN), "true");
        EXPECT_FALSE(FCModel::it().showingInstructions());
    };
    Step flipBack{"flip back", [](ControllerHarness& h) { return h.press(C::PREV, B::FLIP); }, "FC Question", QUESTION};
    flipBack.played = {"flip left back"};
    flipBack.check = at(0);
    Step good0 = drop(true);
    good0.check = [&](ControllerHarness& h) {
        at(1, &cards, 0, "C")(h);
        EXPECT_EQ(FCModel::it().questionSet()->question().at(0).answerId(),
                  AnswerData::fetchByQuestionId(cards[0]).first().answerId());
    };
    Step bad1 = drop(false);
    bad1.check = at(2, &cards, 1, "I");
    Step previous{"previous card", [](ControllerHarness& h) { return h.press(C::PREV, B::PREVIOUS); }, "FC Question",
                  QUESTION};
    previous.played = {"slide in from right back", "slide out to top left back"};
    previous.check = at(1, &cards, 1, "U");
    Step good1 = drop(true);
    good1.check = at(2, &cards, 1, "C");

    QList<Step> steps{
        press("start", C::START, B::START, "Suite App Select", "Suite App Select"),
        {"flash-card tile", [](ControllerHarness& h) { return tapTile(h, App::JRV_BRESK); }, "FC Chapter None",
         "FC Chapter"},
        press("search key", C::HELP, nullptr, "FC Chapter None", "FC Chapter", false),
        {"tick chapter 1", [](ControllerHarness& h) { return tapChapter(h, 1, true); }, "FC Chapter Some", "FC Chapter"},
        press("study button", C::NEXT, B::STUDY, "FC Breakdown Ordered", "FC Breakdown"),
        study,
        flip(),
        firstDrop,
        flip(),
        flipBack,
        flip(),
        good0,
        flip(),
        bad1,
        previous,
        flip(),
        good1,
    };
    // Cards 2 to 7: bad, good, bad, good, bad, good; the last drop brings the summary.
    for (int card = 2; card < 8; ++card) {
        steps << flip();
        Step next = card < 7 ? drop(card % 2 == 1) : drop(true, "FC Summary", "FC Summary");
        if (card < 7)
            next.check = at(card + 1, &cards, card, card % 2 == 1 ? "C" : "I");
        steps << next;
    }
    steps.last().check = [&](ControllerHarness& h) {
        EXPECT_EQ(FCModel::it().currentQuestionIndex(), 7);
        EXPECT_EQ(h.historyNames(), TO_CARD + QStringList{"FC Summary|close"});
        EXPECT_EQ(totals(), "U=0 S=0 C=5 I=3");
    };
    Step again = press("continue", C::CLOSE, B::CONTINUE, "FC Breakdown Ordered", "FC Breakdown");
    again.check = [](ControllerHarness&) { EXPECT_EQ(FCModel::it().sessionQuestionCount(), 0); };
    steps << again;
    Step badPile{"study the bad pile", [](ControllerHarness& h) { return tapFilter(h, Q::INCORRECT); }, "FC Question",
                 QUESTION};
    badPile.check = [&](ControllerHarness&) {
        EXPECT_EQ(cardsOfSet(), (QList<int>{cards[2], cards[4], cards[6]}));
    };
    steps << badPile << flip() << drop(true) << flip() << drop(false) << flip()
          << drop(true, "FC Summary", "FC Summary");
    steps.last().check = [&](ControllerHarness&) {
        EXPECT_EQ(totals(), "U=0 S=0 C=2 I=1");
        EXPECT_EQ(questionState(cards[2]), "C");
        EXPECT_EQ(questionState(cards[4]), "I");
    };
    Step quit = press("quit", C::QUIT, B::QUIT, "Suite App Select", "Suite App Select");
    int session = 0;
    steps.last().check = [&, summary = steps.last().check](ControllerHarness& h) {
        summary(h);
        session = AppModel::it().sessionId();
        EXPECT_EQ(chapterRows(session), 1);
    };
    quit.check = [&](ControllerHarness& h) {
        EXPECT_EQ(h.savedStack(), (QStringList{"Suite Splash|<start>", "Suite App Select|start"}));
        EXPECT_EQ(chapterRows(session), 0);
    };
    steps << quit << press("back", C::CLOSE, nullptr, "Suite Splash", "Suite Splash");
    run(harness, steps);

    QSignalSpy exits(&harness.controller(), &JRVSuite::exit);
    EXPECT_TRUE(harness.press(C::CLOSE));
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(harness.savedStack(), QStringList{"Suite Splash|<start>"});
    EXPECT_EQ(log.matching("ERROR").size(), 1) << log.lines().join('\n').toStdString();
}

namespace {
QList<Step> toFirstCard()
{
    return {
        press("start", C::START, B::START, "FC Chapter None", "FC Chapter"),
        {"tick chapter 1", [](ControllerHarness& h) { return tapChapter(h, 1, true); }, "FC Chapter Some", "FC Chapter"},
        press("study button", C::NEXT, B::STUDY, "FC Breakdown Ordered", "FC Breakdown"),
        {"study all", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "FC Question", QUESTION},
    };
}

const QStringList FC_BREAKDOWN{"FC Splash|<start>", "FC Chapter None|start FC", "FC Chapter Some|select",
                               "FC Chapter to Breakdown|next", "FC Breakdown Ordered|<auto>"};
}  // namespace

TEST(FCFlow, SetupOnTheAnswerFaceComesBackToItAndCloseThereReturnsToTheBreakdown)
{
    ControllerHarness harness("jrvbresk");
    install();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN, "true");
    QStringList flipped;
    Step onAnswer = flip();
    onAnswer.check = [&](ControllerHarness& h) { flipped = h.historyNames(); };
    Step closeSetup = press("close setup", C::CLOSE, B::APPLY, "FC Answer", ANSWER);
    closeSetup.played = {"slide in from bottom back"};
    closeSetup.check = [&](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), flipped);
        EXPECT_EQ(h.controller().stateMachine().stopState(), nullptr);
    };
    Step close = press("close on the answer face", C::CLOSE, B::CLOSE, "FC Breakdown Ordered", "FC Breakdown");
    close.played = {"slide in from right back", "fade back"};
    close.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), FC_BREAKDOWN);
        EXPECT_EQ(FCModel::it().sessionQuestionCount(), 0);
    };
    // The previous card comes back out of the good pile, its answer cleared.
    Step fromGood = press("previous card", C::PREV, B::PREVIOUS, "FC Question", QUESTION);
    fromGood.played = {"slide in from right back", "slide out to top right back"};
    fromGood.check = [](ControllerHarness& h) {
        EXPECT_EQ(FCModel::it().currentQuestionIndex(), 0);
        EXPECT_EQ(questionState(FCModel::it().currentQuestionId()), "U");
        EXPECT_EQ(h.historyNames(), FC_BREAKDOWN + QStringList({"FC Breakdown to Card|next", "FC Question|next"}));
        EXPECT_EQ(h.controller().stateMachine().stopState(), nullptr);
    };
    Step good = drop(true);
    good.check = [](ControllerHarness&) { EXPECT_EQ(FCModel::it().currentQuestionIndex(), 1); };
    QList<Step> steps = toFirstCard();
    steps << flip() << good << fromGood << onAnswer << press("setup", C::SETUP, B::SETUP, "FC Setup", "FC Setup")
          << closeSetup << close;
    run(harness, steps);
}

namespace {
// A copy of the install folder whose content lacks the answer of one flash card.
class ContentCopy : public DatabaseBase {
public:
    using DatabaseBase::DatabaseBase;
    bool openForWriting() { return openDatabase(Access::ReadWrite); }
};
}  // namespace

TEST(FCFlow, ACardWithoutAnAnswerOnTheGoodPileRecordsNothingAndTheStudyGoesOn)
{
    ControllerHarness harness("jrvbresk");
    install();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN, "true");
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(QDir(AppPaths::installFolder()).filePath("content.db"), folder.filePath("content.db")));
    int firstCard = 0;
    {
        ContentCopy copy(folder.filePath("content.db"));
        ASSERT_TRUE(copy.openForWriting());
        // The first flash card of chapter 1 comes first in a sequential study.
        const auto card = copy.commonPlainQuery(
            "SELECT MIN(q.id) AS id FROM question q JOIN question_type t ON t.id = q.question_type_id "
            "WHERE q.chapter_id = 1 AND t.type_name = 'Single-Answer'");
        ASSERT_TRUE(card && !card->rows.empty());
        firstCard = card->rows.front().toInt("id");
        SqlStatement drop("DELETE FROM answer WHERE question_id = :q");
        drop.bind(":q", firstCard);
        ASSERT_TRUE(copy.commonPreparedQuery(drop).has_value());
    }
    AppPaths::setInstallFolder(folder.path());
    LogCapture log;
    Step firstDrop = drop(true);
    firstDrop.played = {"slide out to top right fwd", "slide in from right fwd"};
    firstDrop.check = [&](ControllerHarness& h) {
    EXPECT_EQ(FCModel::it().currentQuestionIndex(), 1);
        EXPECT_EQ(questionState(firstCard), "U");
        EXPECT_EQ(log.matching("WARNING [FCWhatsNextProduction:execute] Nothing recorded: the card has no answer.").size(),
                  1);
        EXPECT_EQ(h.historyNames(), FC_BREAKDOWN + QStringList({"FC Breakdown to Card|next", "FC Question|next"}));
    };
    QList<Step> steps = toFirstCard();
    steps[3].check = [&](ControllerHarness&) { EXPECT_EQ(FCModel::it().currentQuestionId(), firstCard); };
    steps << flip() << firstDrop << flip() << drop(true);
    run(harness, steps);
    EXPECT_TRUE(log.matching("ERROR").isEmpty()) << log.lines().join('\n').toStdString();
}

TEST(FCFlow, AnAnswerThatCannotBeStoredOnThePileReturnsToTheLastSavedCardAndTheStudyGoesOn)
{
    ControllerHarness harness("jrvbresk");
    install();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN, "true");
    QList<Step> steps = toFirstCard();
    steps << flip();
    run(harness, steps);
    ASSERT_FALSE(::testing::Test::HasFailure());
    const QStringList onAnswer = harness.historyNames();
    const int card = FCModel::it().currentQuestionId();

    // The pile's answer write fails while the card sits on the blank pile screen.
    ASSERT_TRUE(UserDB::it().commonPreparedQuery(SqlStatement(QStringLiteral(
        "CREATE TRIGGER refuse_answer BEFORE UPDATE ON question_set BEGIN SELECT RAISE(ABORT, 'refused'); END"))));
    JRVSuite& controller = harness.controller();
    QSignalSpy errors(&controller, &JRVSuite::errorRaised);
    QSignalSpy finished(&controller.stateMachine(), &StateMachine::finished);
    LogCapture log;
    EXPECT_TRUE(harness.press(C::BAD_PILE, B::RED_X));
    harness.settle();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(log.matching("ERROR   [JRVSuite:submitInput]").size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(harness.isBusy());
    EXPECT_EQ(harness.stateName(), "FC Answer");
    EXPECT_EQ(harness.activeScreen(), ANSWER);
    EXPECT_EQ(harness.historyNames(), onAnswer);
    EXPECT_EQ(harness.savedStack(), onAnswer);
    EXPECT_EQ(FCModel::it().currentQuestionId(), card);
    EXPECT_EQ(questionState(card), "U");

    // Once the write works again the same card goes onto the pile.
    ASSERT_TRUE(UserDB::it().commonPreparedQuery(SqlStatement(QStringLiteral("DROP TRIGGER refuse_answer"))));
    run(harness, {drop(false)});
    EXPECT_EQ(questionState(card), "I");
    EXPECT_EQ(FCModel::it().currentQuestionIndex(), 1);
}
