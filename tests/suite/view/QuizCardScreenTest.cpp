// Multiple-choice and final-exam cards on the real screens: the app in this process, entered
// the way a person goes (the chapter list, breakdown and summary through their own handlers),
// answered with the toolbar's choice buttons, and the marks checked on grabs of the window.
#include "QtPrinters.h"
#include "gui/LiveApp.h"

#include "Alert.h"
#include "IdentityAliases.h"
#include "Tell.h"
#include "gui/CardMarks.h"
#include "gui/FastAnimationClock.h"
#include "gui/PixelProbe.h"
#include "gui/ToolbarGeometry.h"
#include "model/SqlStatement.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/BreakdownView.h"
#include "suite/view/ChapterView.h"
#include "suite/view/QuizCardView.h"
#include "suite/view/ScoreSummaryView.h"
#include "suite/view/SummaryButtonSet.h"
#include "suite/view/SummaryView.h"
#include "view/TvxTextField.h"
#include "view/TvxTextFieldHtmlImporter.h"

#include <QAbstractTextDocumentLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>

namespace {

QuizCardView* card(const LiveApp& live)
{
    return live.page<QuizCardView>();
}

CommonModel& model(const LiveApp& live)
{
    return card(live)->model();
}

QList<int> storedOrder(const LiveApp& live)
{
    return CardMarks::storedOrder(*card(live));
}

// The mark of every answer on the card, position A first ("I--C"), read from grabs of the
// window; the first grab is saved as test-output/<name>.png.
QString marksOn(const LiveApp& live, const QString& name = QString())
{
    if (!name.isEmpty())
        live.save(name);
    return CardMarks::marksOn(*live.app, *card(live));
}

QString expectedMarks(const LiveApp& live, int chosen, bool green)
{
    return CardMarks::expectedMarks(*card(live), chosen, green);
}

int solutionOf(const LiveApp& live)
{
    return CardMarks::solutionOf(*card(live));
}

int wrongAnswerOf(const LiveApp& live)
{
    return CardMarks::wrongAnswerOf(*card(live));
}

// The choice button that carries the answer: "btnMC_B".
void choose(LiveApp& live, const char* prefix, int answerId)
{
    const qsizetype position = storedOrder(live).indexOf(answerId);
    ASSERT_GE(position, 0);
    ASSERT_LT(position, 4);
    live.tap(qPrintable(QStringLiteral("btn%1_%2").arg(QLatin1String(prefix), QuizCardHtml::letterAt(position))));
}

void enterMultipleChoiceStudy(LiveApp& live)
{
    ASSERT_TRUE(live.waitFor("MCSplashView", TS::SPLASH));
    live.tap("btnSplashStart");
    ASSERT_TRUE(live.waitFor("MCChapterView", TS::CHAPTERS));
    live.settled<ChapterView>("MCChapterView")->chapterList_itemClickHandler(0);
    ScreenTest::pump(20);
    live.tap("btnStudy");
    ASSERT_TRUE(live.waitFor("MCBreakdownView", TS::BREAKDOWN));
    live.settled<BreakdownView>("MCBreakdownView")->filterTapped(Q::ALL);
}

// A review card of a question left out: its solution green and nothing red, in portrait and
// after a turn to landscape (grabbed as <name>-portrait and <name>-landscape).
void expectLeftOutGreen(LiveApp& live, const QString& name)
{
    EXPECT_EQ(model(live).selectedAnswerId(), 0);
    const QString green = expectedMarks(live, 0, true);
    EXPECT_TRUE(green.contains('U'));
    EXPECT_EQ(marksOn(live, name + QStringLiteral("-portrait")), green);
    live.resize(QSize(800, 480));
    EXPECT_EQ(marksOn(live, name + QStringLiteral("-landscape")), green);
}

// From the summary ("MCSummaryView") into the review of all answers, through its
// instructions page ("mc-review-instructions" grabbed) to the first answer card.
void reviewAllPastItsInstructions(LiveApp& live, const char* app, const JRVSuiteToolbarStateIdentity* reviewState)
{
    const QByteArray summary = QByteArray(app) + "SummaryView";
    const QByteArray answer = QByteArray(app) + "AnswerView";
    live.settled<SummaryView>(summary.constData())->reviewTapped(Q::ALL);
    ASSERT_TRUE(live.waitForPage(answer.constData(), reviewState));
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("Instructions"));
    live.save(QString::fromLatin1(app).toLower() + QStringLiteral("-review-instructions"));
    live.tap(QByteArray("btn" + QByteArray(app) + "ReviewNext").constData());
    ASSERT_TRUE(live.waitForPage(answer.constData(), reviewState));
}

// As the exam's setup screen does, in a session of the exam (the model reads the content).
void setImmediateAnswers(bool on)
{
    AppModel::it().startNewSession(JRVSuiteApplicationIdentity::JRV_TEMRIC);
    FEModel::it().setShowAnswerImmediately(on);
    ASSERT_EQ(AppModel::it().getAppSetting(Setting::IMMEDIATE_ANSWER), on ? "true" : "false");
}

// From the exam's launch screen, with immediate answers on or off.
void startExam(LiveApp& live, bool immediateAnswers)
{
    ASSERT_NO_FATAL_FAILURE(setImmediateAnswers(immediateAnswers));
    ASSERT_TRUE(live.waitFor("FESplashView", TS::SPLASH));
    live.tap("btnSplashStart");
}

class QuizCards : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_FALSE(live.log.contains(QStringLiteral("Unhandled state"))) << live.log.lines().join('\n').toStdString();
    }

    FastAnimationClock clock;
    LiveApp live;
};

}  // namespace

// A wrong and a right answer, then a question left out and seen again in the review: red,
// blue and green in the answers' lines, kept through turns of the device, with the counters.
TEST_F(QuizCards, MultipleChoiceMarksSurviveResizesWithTheCounters)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvosket")));
    AppModel::it().saveAppSetting(Setting::FONT_FAMILY, QStringLiteral("Georgia"));
    AppModel::it().saveAppSetting(Setting::FONT_SIZE, QStringLiteral("Large"));
    ASSERT_NO_FATAL_FAILURE(enterMultipleChoiceStudy(live));

    // The first card ever explains answering, under the review toolbar.
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_ANSWER_REVIEW));
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("Instructions"));
    EXPECT_TRUE(live.isShown("btnMCReviewNext"));
    EXPECT_FALSE(live.isShown("btnMCReviewPrevious"));
    EXPECT_FALSE(live.isShown("btnTopSubmit"));
    EXPECT_TRUE(live.isShown("btnTopClose"));
    live.save(QStringLiteral("mc-instructions-portrait"));
    // Cut off in landscape and on a small screen, the instructions show the scroll hint.
    for (const auto& [size, name] : {std::pair{QSize(800, 480), "landscape"}, std::pair{QSize(320, 480), "small"}}) {
        live.resize(size);
        live.save(QStringLiteral("mc-instructions-") + name);
        const TvxTextField* instructions = card(live)->instructionsText();
        EXPECT_GT(instructions->contentHeight(), instructions->height()) << name;
        EXPECT_TRUE(card(live)->scrollArrow()->isVisible()) << name;
    }
    live.resize(QSize(480, 800));
    live.tap("btnMCReviewNext");

    // The question with its answers lettered in the stored order, the list font the text's.
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
    const int count = model(live).sessionQuestionCount();
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("1 of %1").arg(count));
    EXPECT_FALSE(live.isShown("btnTopSubmit"));
    ASSERT_TRUE(card(live)->pageText()->textFormat().has_value());
    EXPECT_EQ(card(live)->pageText()->textFormat()->fontFamily, QStringLiteral("Georgia"));
    EXPECT_EQ(card(live)->pageText()->textFormat()->fontSize, 34);
    EXPECT_EQ(TvxTextFieldHtmlImporter::fontName(), QStringLiteral("Georgia"));
    EXPECT_EQ(TvxTextFieldHtmlImporter::fontSize(), 34);
    const QString questionList = card(live)->pageText()->htmlText().section(QStringLiteral("<ol>"), 1);
    EXPECT_TRUE(questionList.contains(QStringLiteral("<span class='answerA'>")));
    EXPECT_EQ(marksOn(live, QStringLiteral("mc-question-portrait")), QString(storedOrder(live).size(), '-'));

    const int wrong = wrongAnswerOf(live);
    ASSERT_NO_FATAL_FAILURE(choose(live, "MC", wrong));
    ASSERT_TRUE(live.waitForPage("MCAnswerView", TS::MC_ANSWER));
    // The same letters as on the question card.
    EXPECT_EQ(card(live)->pageText()->htmlText().section(QStringLiteral("<ol>"), 1),
              questionList.section(QStringLiteral("<br/><b>"), 0, 0));
    EXPECT_EQ(live.labelText("lblIncorrectCounter"), QStringLiteral("1"));
    EXPECT_EQ(live.labelText("lblCorrectCounter"), QStringLiteral("0"));
    EXPECT_TRUE(live.log.contains(QStringLiteral("[MCAnswerView: selectedId =] %1").arg(wrong)));
    const QString marked = expectedMarks(live, wrong, false);
    EXPECT_EQ(marksOn(live, QStringLiteral("mc-answer-wrong-portrait")), marked);
    for (const auto& [size, name] : {std::pair{QSize(800, 480), "landscape"}, std::pair{QSize(320, 480), "small"},
                                     std::pair{QSize(480, 800), "portrait-again"}}) {
        live.resize(size);
        EXPECT_EQ(marksOn(live, QStringLiteral("mc-answer-wrong-") + name), marked) << name;
    }

    live.tap("btnMCNext");
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
    const int right = solutionOf(live);
    ASSERT_NO_FATAL_FAILURE(choose(live, "MC", right));
    ASSERT_TRUE(live.waitForPage("MCAnswerView", TS::MC_ANSWER));
    EXPECT_EQ(live.labelText("lblCorrectCounter"), QStringLiteral("1"));
    EXPECT_EQ(live.labelText("lblIncorrectCounter"), QStringLiteral("1"));
    EXPECT_EQ(marksOn(live, QStringLiteral("mc-answer-right-portrait")), expectedMarks(live, right, false));

    // The third question is left out: Close leads to the summary, whose review shows it green.
    live.tap("btnMCNext");
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
    live.tap("btnTopClose");
    ASSERT_TRUE(live.waitFor("MCSummaryView", TS::BLANK));
    ASSERT_NO_FATAL_FAILURE(reviewAllPastItsInstructions(live, "MC", TS::MC_ANSWER_REVIEW));
    // Previous hidden on the first card, keeping its place; Close shown, Submit not.
    EXPECT_FALSE(live.isShown("btnMCReviewPrevious"));
    EXPECT_TRUE(live.isShown("btnTopClose"));
    EXPECT_FALSE(live.isShown("btnTopSubmit"));
    EXPECT_EQ(marksOn(live), expectedMarks(live, wrong, false));
    live.tap("btnMCReviewNext");
    ASSERT_TRUE(live.waitForPage("MCAnswerView", TS::MC_ANSWER_REVIEW));
    EXPECT_TRUE(live.isShown("btnMCReviewPrevious"));
    live.tap("btnMCReviewNext");
    ASSERT_TRUE(live.waitForPage("MCAnswerView", TS::MC_ANSWER_REVIEW));
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("3 of %1").arg(count));
    expectLeftOutGreen(live, QStringLiteral("mc-review-unanswered"));
}

// To the end of a study and of its review by Next: the summary fades in from the blank
// screen, and no study screen is built again for a state without a card.
TEST_F(QuizCards, MultipleChoiceStudyAndReviewRunToTheSummary)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvosket")));
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    AppModel::it().saveAppSetting(Setting::MC_REVIEW_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    ASSERT_NO_FATAL_FAILURE(enterMultipleChoiceStudy(live));
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
    const int count = model(live).sessionQuestionCount();
    const QStringList onSummary{"MC Splash|<start>",
                                "MC Chapter None|start MC",
                                "MC Chapter Some|select",
                                "MC Chapter to Breakdown|next",
                                "MC Breakdown Ordered|<auto>",
                                "MC Breakdown to Card|next",
                                "MC Summary|close"};
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
        ASSERT_NO_FATAL_FAILURE(choose(live, "MC", i % 3 ? solutionOf(live) : wrongAnswerOf(live)));
        ASSERT_TRUE(live.waitForPage("MCAnswerView", TS::MC_ANSWER));
        live.tap("btnMCNext");
    }
    ASSERT_TRUE(live.waitFor("MCSummaryView", TS::BLANK));
    EXPECT_EQ(live.historyNames(), onSummary);
    live.save(QStringLiteral("mc-summary-after-study"));

    live.settled<SummaryView>("MCSummaryView")->reviewTapped(Q::ALL);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(live.waitForPage("MCAnswerView", TS::MC_ANSWER_REVIEW));
        live.tap("btnMCReviewNext");
    }
    ASSERT_TRUE(live.waitFor("MCSummaryView", TS::BLANK));
    EXPECT_EQ(live.historyNames(), onSummary);
}

// An error that escaped a tap was logged twice, by the controller and again as the alert
// opened: one line, with the state and the input, and one alert, and the card stays usable.
TEST_F(QuizCards, AnAnswerWhoseStoredOrderIsGoneIsLoggedOnceAndShownOnce)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvosket")));
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    ASSERT_NO_FATAL_FAILURE(enterMultipleChoiceStudy(live));
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
    const QStringList before = live.historyNames();
    SqlStatement drop(QStringLiteral("DELETE FROM answer_order WHERE session_id = :s AND question_id = :q"));
    drop.bind(QStringLiteral(":s"), AppModel::it().sessionId());
    drop.bind(QStringLiteral(":q"), model(live).currentQuestionId());
    ASSERT_TRUE(UserDB::it().commonPreparedQuery(drop));

    live.log.clear();
    live.tap("btnMC_B");
    ScreenTest::pump(50);
    const QStringList errors = live.log.matching(QStringLiteral(" ERROR "));
    ASSERT_EQ(errors.size(), 1) << live.log.lines().join('\n').toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("in state 'MC Question' with 'B'"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("AnswerOrderData:fetch"))) << errors[0].toStdString();
    int alerts = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        alerts += qobject_cast<Alert*>(w) && w->isVisible();
    EXPECT_EQ(alerts, 1);
    ASSERT_NE(Tell::it().lastPopup(), nullptr);
    EXPECT_TRUE(errors[0].contains(Tell::it().lastPopup()->message()));
    QTest::mouseClick(Tell::it().lastPopup()->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
    EXPECT_EQ(live.historyNames(), before);
}

// The last question of the exam, with its three-digit counter, on a phone, on a small
// screen, in landscape and at the design size: Setup and Submit whole, the answer buttons
// whole, the title between them and not under either.
TEST_F(QuizCards, TheLastExamQuestionFitsEveryWindow)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvtemric")));
    ASSERT_NO_FATAL_FAILURE(startExam(live, false));
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
    const int count = model(live).sessionQuestionCount();
    ASSERT_GE(count, 100);
    for (int shown = 1; shown < count; ++shown) {
        ASSERT_NO_FATAL_FAILURE(choose(live, "FE", solutionOf(live)));
        const QString next = QStringLiteral("%1 of %2").arg(shown + 1).arg(count);
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return live.labelText("topLabel") == next; }, 5000)) << shown;
        ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
    }
    const struct {
        QSize size;
        double k;
    } windows[] = {{{320, 480}, 0.6}, {{336, 560}, 0.7}, {{480, 800}, 1.0}, {{800, 480}, 1.0}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.size.width());
        live.resize(w.size);
        live.save(QStringLiteral("fe-last-question-%1x%2").arg(w.size.width()).arg(w.size.height()));
        EXPECT_TRUE(live.isShown("btnTopSetup") && live.isShown("btnTopSubmit"));
        EXPECT_FALSE(live.isShown("btnTopClose"));
        ToolbarGeometry::expectWholeAndApart(*live.app->toolbars(), live.app.get(), w.k);
        const ToolbarTitle* title = ToolbarGeometry::title(*live.app->toolbars());
        EXPECT_EQ(title->shownText(), QStringLiteral("%1 of %1").arg(count));
    }
}

// The exam without immediate answers: no instructions, Submit and no Close, one question card
// after the other; its review shows the marks, a skipped question green, with Close.
TEST_F(QuizCards, TheExamWithoutImmediateAnswersMarksOnlyInItsReview)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvtemric")));
    ASSERT_NO_FATAL_FAILURE(startExam(live, false));
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("1 of 100"));
    EXPECT_TRUE(live.isShown("btnTopSubmit"));
    EXPECT_FALSE(live.isShown("btnTopClose"));
    EXPECT_TRUE(live.isShown("btnTopSetup"));
    live.save(QStringLiteral("fe-exam-question-portrait"));
    live.resize(QSize(800, 480));
    live.save(QStringLiteral("fe-exam-question-landscape"));
    live.resize(QSize(320, 480));
    live.save(QStringLiteral("fe-exam-question-small"));
    live.resize(QSize(480, 800));

    const int wrong = wrongAnswerOf(live);
    ASSERT_NO_FATAL_FAILURE(choose(live, "FE", wrong));
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return live.labelText("topLabel") == QStringLiteral("2 of 100"); }, 5000));
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
    const int right = solutionOf(live);
    ASSERT_NO_FATAL_FAILURE(choose(live, "FE", right));
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return live.labelText("topLabel") == QStringLiteral("3 of 100"); }, 5000));
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
    live.tap("btnTopSubmit");
    ASSERT_TRUE(live.waitFor("FESummaryView", TS::BLANK));

    ASSERT_NO_FATAL_FAILURE(reviewAllPastItsInstructions(live, "FE", TS::FE_ANSWER_REVIEW));
    EXPECT_TRUE(live.isShown("btnTopClose"));
    EXPECT_FALSE(live.isShown("btnTopSubmit"));
    EXPECT_FALSE(live.isShown("lblCorrectCounter"));
    EXPECT_EQ(marksOn(live, QStringLiteral("fe-review-wrong-portrait")), expectedMarks(live, wrong, false));
    live.tap("btnFEReviewNext");
    ASSERT_TRUE(live.waitForPage("FEAnswerView", TS::FE_ANSWER_REVIEW));
    EXPECT_EQ(marksOn(live), expectedMarks(live, right, false));
    live.tap("btnFEReviewNext");
    ASSERT_TRUE(live.waitForPage("FEAnswerView", TS::FE_ANSWER_REVIEW));
    expectLeftOutGreen(live, QStringLiteral("fe-review-skipped"));
}

// With immediate answers the study instructions come first, then each answer card with the
// correct answer blue (never green) and no counters; the last one leads to the summary, and
// so does the last card of the review.
TEST_F(QuizCards, TheExamWithImmediateAnswersShowsEachAnswerToTheSummary)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvtemric")));
    ASSERT_NO_FATAL_FAILURE(startExam(live, true));
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_ANSWER_REVIEW));
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("Instructions"));
    EXPECT_TRUE(live.isShown("btnFEReviewNext"));
    EXPECT_FALSE(live.isShown("btnFEReviewPrevious"));
    EXPECT_TRUE(live.isShown("btnTopSubmit"));
    EXPECT_FALSE(live.isShown("btnTopClose"));
    live.save(QStringLiteral("fe-study-instructions-portrait"));
    live.tap("btnFEReviewNext");
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
    EXPECT_EQ(AppModel::it().getAppSetting(Setting::FE_STUDY_INSTRUCTIONS_SHOWN), QStringLiteral("true"));
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("1 of 100"));

    const int right = solutionOf(live);
    ASSERT_NO_FATAL_FAILURE(choose(live, "FE", right));
    ASSERT_TRUE(live.waitForPage("FEAnswerView", TS::FE_ANSWER));
    EXPECT_TRUE(live.isShown("btnFENext"));
    EXPECT_TRUE(live.isShown("btnTopSubmit"));
    EXPECT_FALSE(live.isShown("btnTopClose"));
    EXPECT_FALSE(live.isShown("lblCorrectCounter"));
    EXPECT_TRUE(live.log.contains(QStringLiteral("[FEAnswerView: selectedId =] %1").arg(right)));
    EXPECT_EQ(marksOn(live, QStringLiteral("fe-answer-right-portrait")), expectedMarks(live, right, false));
    live.tap("btnFENext");
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
    const int wrong = wrongAnswerOf(live);
    ASSERT_NO_FATAL_FAILURE(choose(live, "FE", wrong));
    ASSERT_TRUE(live.waitForPage("FEAnswerView", TS::FE_ANSWER));
    EXPECT_EQ(marksOn(live, QStringLiteral("fe-answer-wrong-portrait")), expectedMarks(live, wrong, false));
    live.resize(QSize(800, 480));
    EXPECT_EQ(marksOn(live, QStringLiteral("fe-answer-wrong-landscape")), expectedMarks(live, wrong, false));
    live.resize(QSize(480, 800));

    // On to the last two questions: the exam is a hundred, the road the same.
    while (FEModel::it().currentQuestionIndex() < 97)
        FEModel::it().moveToNextQuestion();
    for (int i = 0; i < 2; ++i) {
        live.tap("btnFENext");
        ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
        // Left out in the exam, the answer still shows blue here.
        ASSERT_NO_FATAL_FAILURE(choose(live, "FE", wrongAnswerOf(live)));
        ASSERT_TRUE(live.waitForPage("FEAnswerView", TS::FE_ANSWER));
    }
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("100 of 100"));
    live.tap("btnFENext");
    ASSERT_TRUE(live.waitFor("FESummaryView", TS::BLANK));
    EXPECT_EQ(live.historyNames(),
              (QStringList{"FE Splash|<start>", "FE Splash to Card|start FE", "FE Summary|close"}));

    // The review, from its instructions (shown again since immediate answers were switched on).
    ASSERT_NO_FATAL_FAILURE(reviewAllPastItsInstructions(live, "FE", TS::FE_ANSWER_REVIEW));
    EXPECT_EQ(marksOn(live), expectedMarks(live, right, false));
    while (FEModel::it().currentQuestionIndex() < 98)
        FEModel::it().moveToNextQuestion();
    live.tap("btnFEReviewNext");
    ASSERT_TRUE(live.waitForPage("FEAnswerView", TS::FE_ANSWER_REVIEW));
    EXPECT_EQ(live.labelText("topLabel"), QStringLiteral("100 of 100"));
    live.tap("btnFEReviewNext");
    ASSERT_TRUE(live.waitFor("FESummaryView", TS::BLANK));
    EXPECT_EQ(live.historyNames(),
              (QStringList{"FE Splash|<start>", "FE Splash to Card|start FE", "FE Summary|close"}));
}

namespace {

// The card's text field band of an answer's line lies whole inside the field.
bool lineShows(const LiveApp& live, int position)
{
    const QRectF line = CardMarks::answerLine(*card(live), QuizCardHtml::answerClass(position));
    return !line.isEmpty() && line.top() >= -0.5 && line.bottom() <= card(live)->pageText()->height() + 0.5;
}

// Every answer of the card shows, or the scroll hint shows and a drag brings it whole into
// view. The hint lies inside the card, clear of the text.
void expectEveryLetterReachable(LiveApp& live)
{
    QuizCardView* c = card(live);
    const bool hint = c->scrollArrow()->isVisible();
    EXPECT_EQ(hint, c->pageText()->contentHeight() > c->pageText()->height());
    if (hint) {
        const QRect arrow = c->scrollArrow()->geometry();
        EXPECT_TRUE(c->rect().contains(arrow));
        EXPECT_FALSE(arrow.intersects(c->pageText()->geometry().translated(c->noteContents()->pos())));
    }
    for (int i = 0; i < storedOrder(live).size(); ++i) {
        SCOPED_TRACE(QuizCardHtml::letterAt(i).toStdString());
        if (lineShows(live, i))
            continue;
        EXPECT_TRUE(hint) << "cut off without the hint";
        CardMarks::dragIntoView(*c, QuizCardHtml::answerClass(i));
        EXPECT_TRUE(lineShows(live, i)) << "out of reach";
    }
}

// On an answer card the chosen and the correct answer show without a drag, where both fit in
// the field; else the first of them.
void expectMarksInView(LiveApp& live, int chosen)
{
    const QList<int> order = storedOrder(live);
    const int first = std::min(order.indexOf(chosen), order.indexOf(solutionOf(live)));
    const int last = std::max(order.indexOf(chosen), order.indexOf(solutionOf(live)));
    ASSERT_GE(first, 0);
    const QRectF top = CardMarks::answerLine(*card(live), QuizCardHtml::answerClass(first));
    const QRectF bottom = CardMarks::answerLine(*card(live), QuizCardHtml::answerClass(last));
    EXPECT_TRUE(lineShows(live, first));
    if (bottom.bottom() - top.top() <= card(live)->pageText()->height()) {
        EXPECT_TRUE(lineShows(live, last));
    }
}

// The cards of one app at the four window sizes: a question card, then a wrong answer's card.
void cardsFitEveryWindow(LiveApp& live, const char* app, const JRVSuiteToolbarStateIdentity* questionState,
                         const JRVSuiteToolbarStateIdentity* answerState)
{
    const QByteArray question = QByteArray(app) + "QuestionView";
    const QByteArray answer = QByteArray(app) + "AnswerView";
    const QString prefix = QString::fromLatin1(app).toLower();
    for (const QSize& size : {QSize(480, 800), QSize(800, 480), QSize(320, 480), QSize(336, 560)}) {
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(tag.toStdString());
        live.resize(size);
        ASSERT_TRUE(live.waitForPage(question.constData(), questionState));
        live.save(prefix + QStringLiteral("-fit-question-") + tag);
        expectEveryLetterReachable(live);

        const int wrong = wrongAnswerOf(live);
        ASSERT_NO_FATAL_FAILURE(choose(live, app, wrong));
        ASSERT_TRUE(live.waitForPage(answer.constData(), answerState));
        live.save(prefix + QStringLiteral("-fit-answer-") + tag);
        expectMarksInView(live, wrong);
        // A turn of the device lays the text out again, from the marks.
        live.resize(size.transposed());
        live.resize(size);
        expectMarksInView(live, wrong);
        expectEveryLetterReachable(live);
        EXPECT_EQ(CardMarks::marksOn(*live.app, *card(live)), expectedMarks(live, wrong, false));
        live.tap(qPrintable(QStringLiteral("btn%1Next").arg(QLatin1String(app))));
    }
}

}  // namespace

// On a phone, in landscape, on a small screen and at the design size every answer letter of
// the question and answer cards shows or is in reach with the hint showing, and the answer
// card opens with the wrong and the correct answer in view.
TEST_F(QuizCards, EveryAnswerShowsOrIsInReachAtEveryWindowSize)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvosket")));
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    ASSERT_NO_FATAL_FAILURE(enterMultipleChoiceStudy(live));
    ASSERT_NO_FATAL_FAILURE(cardsFitEveryWindow(live, "MC", TS::MC_QUESTION, TS::MC_ANSWER));
}

TEST_F(QuizCards, EveryExamAnswerShowsOrIsInReachAtEveryWindowSize)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvtemric")));
    ASSERT_NO_FATAL_FAILURE(startExam(live, true));
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_ANSWER_REVIEW));
    live.tap("btnFEReviewNext");
    ASSERT_NO_FATAL_FAILURE(cardsFitEveryWindow(live, "FE", TS::FE_QUESTION, TS::FE_ANSWER));
}

namespace {

// The buttons of the summary at each window size: at least the share of the standard size
// times the screen's scale, a fingertip high, inside the window and clear of one another and
// of the picture's drawing. A square window is filled by the picture, which leaves room for
// no more than about four fifths of the buttons' width beside it.
void expectSummaryButtonsFit(LiveApp& live, const char* summaryClass, int count)
{
    const struct {
        QSize size;
        double share;
    } windows[] = {{{480, 800}, 0.9}, {{800, 480}, 0.9}, {{600, 600}, 0.75}, {{320, 480}, 0.9}, {{1280, 720}, 0.9}};
    for (const auto& w : windows) {
        const QString tag = QStringLiteral("%1x%2").arg(w.size.width()).arg(w.size.height());
        SCOPED_TRACE(tag.toStdString());
        live.resize(w.size);
        auto* summary = live.settled<ScoreSummaryView>(summaryClass);
        ASSERT_NE(summary, nullptr);
        live.save(QString::fromLatin1(summaryClass).toLower() + QStringLiteral("-buttons-") + tag);
        const bool portrait = w.size.width() < w.size.height();
        const double m = portrait ? std::min(w.size.width(), w.size.height()) - 40
                                  : std::min(w.size.width(), w.size.height()) + 100;
        const QSizeF standard = QSizeF(220, 50) * (m / 480);
        SummaryButtonSet* set = portrait ? summary->vertButtons() : summary->horizButtons();
        ASSERT_TRUE(set->isVisible());
        ASSERT_EQ(set->buttons().size(), count);
        QList<QRect> placed;
        for (QWidget* b : set->buttons()) {
            SCOPED_TRACE(qobject_cast<QAbstractButton*>(b)->text().toStdString());
            const QRect r(b->mapTo(live.app.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(b->isVisible());
            EXPECT_GE(r.width(), w.share * standard.width() - 1) << r.width() << " of " << standard.width();
            EXPECT_GE(r.height(), w.share * standard.height() - 1) << r.height() << " of " << standard.height();
            EXPECT_GE(r.height(), 44);
            EXPECT_TRUE(QRect(QPoint(0, 0), w.size).contains(r));
            for (const QRectF& part : set->drawing())
                EXPECT_FALSE(QRectF(set->mapTo(live.app.get(), part.topLeft().toPoint()), part.size()).intersects(r));
            for (const QRect& other : placed)
                EXPECT_FALSE(other.intersects(r));
            placed << r;
            // The caption whole on its button.
            const auto* button = qobject_cast<QAbstractButton*>(b);
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), r.width());
            EXPECT_GE(button->font().pixelSize(), 11);
        }
        // The drawing the buttons keep clear of covers the figures on it.
        for (int i = 0; i < 4; ++i) {
            const QRect figure(summary->statLabel(i)->mapTo(live.app.get(), QPoint(0, 0)),
                               summary->statLabel(i)->size());
            bool covered = false;
            for (const QRectF& part : set->drawing())
                covered |= QRectF(set->mapTo(live.app.get(), part.topLeft().toPoint()), part.size()).contains(figure);
            EXPECT_TRUE(covered) << i;
        }
    }
}

}  // namespace

// The summaries' buttons at the screen's scale on a phone, in landscape, in a square window,
// on a small screen and on a wide one, none over another, the drawing or the window's edge.
TEST_F(QuizCards, TheSummaryButtonsKeepTheirSizeClearOfThePicture)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvosket")));
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    ASSERT_NO_FATAL_FAILURE(enterMultipleChoiceStudy(live));
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
    ASSERT_NO_FATAL_FAILURE(choose(live, "MC", wrongAnswerOf(live)));
    ASSERT_TRUE(live.waitForPage("MCAnswerView", TS::MC_ANSWER));
    live.tap("btnTopClose");
    ASSERT_TRUE(live.waitFor("MCSummaryView", TS::BLANK));
    ASSERT_NO_FATAL_FAILURE(expectSummaryButtonsFit(live, "MCSummaryView", 4));
}

TEST_F(QuizCards, TheExamSummaryButtonsKeepTheirSizeClearOfThePicture)
{
    ASSERT_NO_FATAL_FAILURE(live.start(QStringLiteral("jrvtemric")));
    ASSERT_NO_FATAL_FAILURE(startExam(live, false));
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
    live.tap("btnTopSubmit");
    ASSERT_TRUE(live.waitFor("FESummaryView", TS::BLANK));
    ASSERT_NO_FATAL_FAILURE(expectSummaryButtonsFit(live, "FESummaryView", 3));
}

namespace {

// Where a restart scenario stops: the app, and the study up to the card it ends on.
struct RestartCase {
    const char* name;
    const char* appType;
    void (*study)(LiveApp&);
};

// Two wrong answers and a right one, ending on the third answer card.
void multipleChoiceToThirdAnswer(LiveApp& live)
{
    AppModel::it().saveAppSetting(Setting::MC_STUDY_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    ASSERT_NO_FATAL_FAILURE(enterMultipleChoiceStudy(live));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
        ASSERT_NO_FATAL_FAILURE(choose(live, "MC", i == 1 ? solutionOf(live) : wrongAnswerOf(live)));
        ASSERT_TRUE(live.waitForPage("MCAnswerView", TS::MC_ANSWER));
        if (i < 2)
            live.tap("btnMCNext");
    }
}

// With immediate answers, through the instructions to the second answer card, a wrong one.
void examToSecondAnswer(LiveApp& live)
{
    ASSERT_NO_FATAL_FAILURE(startExam(live, true));
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_ANSWER_REVIEW));
    live.tap("btnFEReviewNext");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
        ASSERT_NO_FATAL_FAILURE(choose(live, "FE", i == 0 ? solutionOf(live) : wrongAnswerOf(live)));
        ASSERT_TRUE(live.waitForPage("FEAnswerView", TS::FE_ANSWER));
        if (i == 0)
            live.tap("btnFENext");
    }
}

// The exam without immediate answers, on the fourth question card after three answers.
void examToFourthQuestion(LiveApp& live)
{
    ASSERT_NO_FATAL_FAILURE(startExam(live, false));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
        const QString title = live.labelText("topLabel");
        ASSERT_NO_FATAL_FAILURE(choose(live, "FE", i == 2 ? solutionOf(live) : wrongAnswerOf(live)));
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return live.labelText("topLabel") != title; }, 5000));
    }
    ASSERT_TRUE(live.waitForPage("FEQuestionView", TS::FE_QUESTION));
}

const RestartCase RESTARTS[] = {
    {"MultipleChoiceAnswerCard", "jrvosket", &multipleChoiceToThirdAnswer},
    {"ExamAnswerCard", "jrvtemric", &examToSecondAnswer},
    {"ExamQuestionCard", "jrvtemric", &examToFourthQuestion},
};

// What a person sees of the study: the card, its question, title and toolbar, the counters
// and the marks of every answer.
QString seen(LiveApp& live)
{
    QuizCardView* c = card(live);
    if (!c)
        return QStringLiteral("no card in ") + live.stateName();
    return QStringList{live.stateName(),
                       QLatin1String(c->metaObject()->className()),
                       QString::number(c->model().currentQuestionId()),
                       live.labelText("topLabel"),
                       live.app->toolbars()->currentToolbar()->name(),
                       live.isShown("lblCorrectCounter") ? live.labelText("lblCorrectCounter") : QStringLiteral("-"),
                       live.isShown("lblIncorrectCounter") ? live.labelText("lblIncorrectCounter")
                                                           : QStringLiteral("-"),
                       marksOn(live)}
        .join(QStringLiteral(" | "));
}

// Runs this executable once more as one phase of a restart case, on the storage folder.
QString runPhase(int restartCase, const char* phase, const QString& storage)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("JRV_CARD_RESTART_CASE", QString::number(restartCase));
    env.insert("JRV_CARD_RESTART_PHASE", QLatin1String(phase));
    env.insert("JRV_CARD_RESTART_STORAGE", storage);
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CardRestartHelper.Phase"});
    EXPECT_TRUE(process.waitForFinished(120000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : output.split('\n'))
        if (line.startsWith("SEEN: "))
            return line.mid(6);
    ADD_FAILURE() << phase << " gave nothing:\n" << output.toStdString();
    return {};
}

// One phase in a process of its own: registered only when a restart test starts it.
class RestartPhase : public ::testing::Test {
    void TestBody() override
    {
        const RestartCase& c = RESTARTS[qEnvironmentVariableIntValue("JRV_CARD_RESTART_CASE")];
        const bool first = qEnvironmentVariable("JRV_CARD_RESTART_PHASE") == QLatin1String("first");
        AppPaths::setStorageFolder(qEnvironmentVariable("JRV_CARD_RESTART_STORAGE"));
        FastAnimationClock clock;
        LiveApp live;
        ASSERT_NO_FATAL_FAILURE(live.start(QLatin1String(c.appType)));
        if (first) {
            ASSERT_NO_FATAL_FAILURE(c.study(live));
            live.save(QStringLiteral("restart-%1-before").arg(QLatin1String(c.name)));
        } else {
            ASSERT_TRUE(
                ScreenTest::pumpUntil([&] { return card(live) && card(live)->isActiveScreen() && live.idle(); }, 5000));
            ScreenTest::pump(50);
            live.save(QStringLiteral("restart-%1-after").arg(QLatin1String(c.name)));
        }
        printf("SEEN: %s\n", qPrintable(seen(live)));
        EXPECT_FALSE(live.log.contains(QStringLiteral("Unhandled state")));
        fflush(stdout);
        // The first run ends as a killed app would: nothing more is written.
        if (first && !::testing::Test::HasFailure())
            std::_Exit(0);
    }
};

[[maybe_unused]] const bool restartPhaseRegistered =
    std::getenv("JRV_CARD_RESTART_PHASE")
    && (::testing::RegisterTest("CardRestartHelper", "Phase", nullptr, nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new RestartPhase; }),
        true);

}  // namespace

class CardRestart : public ::testing::TestWithParam<int> {};

// Ended in the middle of a study and started again on the same folder, the app shows the same
// card of the same question, with the same marks, counters and title.
TEST_P(CardRestart, ShowsTheSameCardWithTheSameMarks)
{
    QTemporaryDir storage;
    ASSERT_TRUE(storage.isValid());
    const QString before = runPhase(GetParam(), "first", storage.path());
    const QString after = runPhase(GetParam(), "again", storage.path());
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Studies, CardRestart, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(RESTARTS[info.param].name); });
