// Each study app run in this process from its launch screen through the session screens,
// with the real shell, toolbars, navigator, controller and models on the sample guide, all of
// it tapped as a person would: the visible toolbar buttons (each shown and enabled when
// tapped), the rows, tiles and screen buttons, and a few swipes across the study screen.
// What each screen shows is checked against the rows of user.db: the counts and figures, the
// page's text in its field, the titles and counters in the top bar, and the answer marks'
// colours on a grab of the window. The grabs go to test-output/walk/.
#include "App.h"
#include "BuildSettings.h"
#include "LogCapture.h"
#include "ModelFixture.h"
#include "QtPrinters.h"
#include "StudyScreens.h"
#include "TestPaths.h"
#include "gui/CardMarks.h"
#include "gui/FastAnimationClock.h"
#include "gui/PixelProbe.h"
#include "gui/ScreenTestSupport.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/AnswerData.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/content/QuestionTypeData.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/security/TvxApplicationMutex.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/ChapterListModel.h"
#include "suite/view/ChapterView.h"
#include "suite/view/OrderedBreakdownView.h"
#include "suite/view/PictureSummaryView.h"
#include "suite/view/QuizCardView.h"
#include "suite/view/RNBreakdownView.h"
#include "suite/view/ScoreSummaryView.h"
#include "suite/view/StudyOuterView.h"
#include "suite/view/StudyPageView.h"
#include "suite/view/SuiteAppView.h"
#include "view/SwipeClock.h"
#include "view/TvxTextField.h"
#include "view/ViewNavigator.h"
#include "view/skin/ArtworkButton.h"
#include "view/skin/SkinnedButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {
// The swipes' time, stepped by the test.
class StepClock : public SwipeClock {
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 0;
};

class SessionWalk : public ::testing::Test {
protected:
    ~SessionWalk() override { SuiteView::setSwipeClock(_replacedClock); }

    void TearDown() override
    {
        EXPECT_FALSE(log.contains(QStringLiteral("Unhandled state"))) << log.lines().join('\n').toStdString();
    }

    void start(const char* appType)
    {
        _app = QLatin1String(appType);
        _replacedClock = SuiteView::setSwipeClock(&swipeClock);
        Config::setBuiltInDefaults(_app, BuildSettings::sku());
        ASSERT_TRUE(TvxApplicationMutex::it().capture());
        app = std::make_unique<App>();
        app->resize(480, 800);
        app->show();
        (void)QTest::qWaitForWindowExposed(app.get(), 2000);
        app->onInitialize();
        ASSERT_TRUE(settle());
        shot("launch");
    }

    SuiteView* screen() const { return app->viewNavigator()->activeScreen(); }
    QString state() const
    {
        const StateIdentity* s = app->controller()->stateMachine().currentState();
        return s ? s->name() : QString();
    }

    template <typename T>
    T* as() const
    {
        return qobject_cast<T*>(screen());
    }

    // No change running and the active screen (and the page inside a study screen) in place.
    bool idle() const
    {
        if (app->controller()->stateMachine().isInProgress() || app->viewNavigator()->isChanging())
            return false;
        SuiteView* s = screen();
        if (!s || !s->isActiveScreen())
            return false;
        if (auto* outer = qobject_cast<StudyOuterView*>(s))
            return outer->activePage() && outer->activePage()->isActiveScreen()
                   && !outer->innerNavigator()->isChanging();
        return true;
    }

    bool settle()
    {
        const bool ok = ScreenTest::pumpUntil([&] { return idle(); }, 8000);
        ScreenTest::pump(20);
        return ok;
    }

    // Waits until the engine stands in the state, everything settled.
    void expectState(const QString& name)
    {
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return state() == name && idle(); }, 8000))
            << "waiting for " << name.toStdString() << ", in " << state().toStdString() << "; log:\n"
            << log.lines().mid(log.lines().size() - 15).join('\n').toStdString();
        ScreenTest::pump(20);
    }

    // A toolbar button as a finger taps it: it must show and be enabled.
    void tapToolbar(const char* id)
    {
        auto* b = qobject_cast<QAbstractButton*>(app->toolbars()->component(QLatin1String(id)));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible()) << id << " in " << state().toStdString();
        ASSERT_TRUE(b->isEnabled()) << id << " in " << state().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void tap(QAbstractButton* b)
    {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Taps and waits until the change it starts has settled.
    void tapAndSettle(const char* id)
    {
        ASSERT_NO_FATAL_FAILURE(tapToolbar(id));
        ASSERT_TRUE(settle()) << "after " << id << " in " << state().toStdString();
    }

    void mouse(QEvent::Type type, const QPointF& inWindow)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, inWindow, QPointF(app->mapToGlobal(inWindow.toPoint())), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(app->windowHandle(), &e);
    }

    // A finger drawn across the middle of the study screen by (dx, dy), in steps of 10 ms;
    // then the change it starts settles.
    void swipe(int dx, int dy)
    {
        auto* outer = as<StudyOuterView>();
        ASSERT_NE(outer, nullptr) << state().toStdString();
        const QPointF from = QPointF(outer->mapTo(app.get(), outer->rect().center())) - QPointF(dx, dy) / 2;
        mouse(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 5; ++i) {
            swipeClock.now += 10;
            mouse(QEvent::MouseMove, from + QPointF(dx, dy) * (i / 5.0));
        }
        swipeClock.now += 10;
        mouse(QEvent::MouseButtonRelease, from + QPointF(dx, dy));
        ASSERT_TRUE(settle()) << "after a swipe in " << state().toStdString();
    }

    // The page inside the study screen.
    template <typename T = StudyPageView>
    T* page() const
    {
        auto* outer = as<StudyOuterView>();
        return outer ? qobject_cast<T*>(outer->activePage()) : nullptr;
    }

    // The page shows `html` in its text field, drawn there in dark ink; and the place in the
    // study ("3 of 8") or the instructions' title in the top bar.
    void expectPageShows(const QString& html)
    {
        StudyPageView* p = page();
        ASSERT_NE(p, nullptr);
        ASSERT_FALSE(p->showsInstructions());
        TvxTextField* field = p->pageText();
        ASSERT_NE(field->document(), nullptr);
        const QString shown = field->document()->toPlainText().simplified();
        const QString stored = QTextDocumentFragment::fromHtml(html).toPlainText().simplified().left(40);
        EXPECT_TRUE(shown.startsWith(stored)) << shown.toStdString() << "\n / " << stored.toStdString();
        const QRect area(field->mapTo(app.get(), QPoint(0, 0)), field->size());
        EXPECT_GT(PixelProbe::countNear(app->grab().toImage(), Qt::black, 90, area), 100);
        const CommonModel& m = model();
        EXPECT_EQ(title(), QStringLiteral("%1 of %2").arg(m.currentQuestionIndex() + 1).arg(m.sessionQuestionCount()));
        const QuestionData q = m.currentQuestion();
        EXPECT_EQ(p->chapterLabel()->text(), "Chapter: " + ChapterData::fetchById(q.chapterId()).chapterNum());
    }

    // The instructions page, its text whole in sight: a note page cannot scroll it.
    void expectInstructions()
    {
        ASSERT_NE(page(), nullptr);
        EXPECT_TRUE(page()->showsInstructions());
        EXPECT_TRUE(page()->directions()->isVisible());
        EXPECT_EQ(title(), Resource::it().getString(QStringLiteral("toolbar.instructions")));
        const TvxTextField* text = page()->instructionsText();
        EXPECT_LE(text->contentHeight(), text->height()) << page()->metaObject()->className();
    }

    // The choice button of the toolbar that carries the answer: "btnMC_B".
    void choose(const char* prefix, int answerId)
    {
        const JRVSuiteAnswerChoiceIdentity* letter = StudyScreens::letterOf(answerId);
        ASSERT_NE(letter, nullptr);
        const QString id = QStringLiteral("btn%1_%2")
                               .arg(QLatin1String(prefix))
                               .arg(QChar(char16_t(u'A' + JRVSuiteAnswerChoiceIdentity::all().indexOf(letter))));
        ASSERT_NO_FATAL_FAILURE(tapAndSettle(qPrintable(id)));
    }

    // The answer card's marks as drawn: the chosen answer red unless right, the solution blue
    // (green for a question left out in a review).
    void expectMarks(int chosen, bool leftOut = false)
    {
        auto* card = page<QuizCardView>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(CardMarks::marksOn(*app, *card), CardMarks::expectedMarks(*card, chosen, leftOut));
    }

    QString label(const char* id) const
    {
        auto* l = qobject_cast<QLabel*>(app->toolbars()->component(QLatin1String(id)));
        return l && l->isVisible() ? l->text() : QString();
    }

    bool shows(const char* id) const
    {
        QWidget* w = app->toolbars()->component(QLatin1String(id));
        return w && w->isVisible();
    }

    void shot(const QString& name)
    {
        const QString folder = QDir(TestPaths::outputDir()).filePath(QStringLiteral("walk"));
        QDir().mkpath(folder);
        ASSERT_TRUE(app->grab().save(QDir(folder).filePath(
            QStringLiteral("%1-%2-%3.png").arg(_app).arg(++_shots, 2, 10, QLatin1Char('0')).arg(name))));
    }

    CommonModel& model() const { return *CommonModel::modelFor(AppModel::it().sessionAppType()); }

    // Ticks the chapter with the fewest items of the app by tapping its row; the title then
    // counts that chapter's questions as the rows of user.db have them.
    int tickSmallestChapter(const QuestionTypeIdentity* type)
    {
        auto* list = as<ChapterView>();
        EXPECT_NE(list, nullptr);
        if (!list)
            return 0;
        const QList<ChapterData>& chapters = model().availableChapters();
        int row = 0;
        for (int i = 1; i < chapters.size(); ++i)
            if (chapters[i].totalQuestions() < chapters[row].totalQuestions())
                row = i;
        EXPECT_FALSE(app->toolbars()->component("btnStudy")->isVisible());
        QListView* view = list->chapterList();
        view->scrollTo(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
        ScreenTest::pump(20);
        const int chapter = chapters[row].chapterId();
        const QString count = rows(QStringLiteral("SELECT COUNT(*) FROM question_reference WHERE chapter_id = %1 AND "
                                                  "question_type_id = %2")
                                       .arg(chapter)
                                       .arg(typeId(type)))
                                  .value(0);
        EXPECT_TRUE(title().startsWith(count + ' ')) << title().toStdString() << " / " << count.toStdString();
        EXPECT_TRUE(app->toolbars()->component("btnStudy")->isVisible());
        EXPECT_EQ(list->chListData().rows().at(row).selected, true);
        return chapter;
    }

    QString title() const
    {
        auto* label = qobject_cast<QLabel*>(app->toolbars()->component("topLabel"));
        return label ? label->text() : QString();
    }

    static int typeId(const QuestionTypeIdentity* type)
    {
        return QuestionTypeSet::it().fetchByIdentity(type)->typeId();
    }
    static QStringList rows(const QString& sql) { return ModelFixture::rowsOf(sql); }

    // The chapter's questions of the type by stored state, straight from the rows.
    QMap<QString, int> stored(int chapter, const QuestionTypeIdentity* type) const
    {
        QMap<QString, int> totals{{"U", 0}, {"S", 0}, {"C", 0}, {"I", 0}};
        for (
            const QString& row : rows(
                QStringLiteral(
                    "SELECT COALESCE(qm.data_value, 'U'), COUNT(*) FROM question_reference qr LEFT JOIN question_metadata qm"
                    " ON qm.question_id = qr.question_id AND qm.metadata_id = (SELECT id FROM metadata WHERE tag_name = "
                    "'State') WHERE qr.question_type_id = %1 AND qr.chapter_id = %2 GROUP BY 1")
                    .arg(typeId(type))
                    .arg(chapter))) {
            totals[row.section('|', 0, 0)] += row.section('|', 1, 1).toInt();
        }
        return totals;
    }

    // The session's questions by stored state, and how many it has.
    QMap<QString, int> sessionStates(int* count = nullptr) const
    {
        QMap<QString, int> totals{{"U", 0}, {"S", 0}, {"C", 0}, {"I", 0}};
        const QStringList found = rows(
            QStringLiteral(
                "SELECT COALESCE(qm.data_value, 'U'), COUNT(*) FROM question_set qs LEFT JOIN question_metadata qm"
                " ON qm.question_id = qs.question_id AND qm.metadata_id = (SELECT id FROM metadata WHERE tag_name = 'State')"
                " WHERE qs.session_id = %1 GROUP BY 1")
                .arg(AppModel::it().sessionId()));
        int n = 0;
        for (const QString& row : found) {
            totals[row.section('|', 0, 0)] += row.section('|', 1, 1).toInt();
            n += row.section('|', 1, 1).toInt();
        }
        if (count)
            *count = n;
        return totals;
    }

    void expectRNCounts(int chapter)
    {
        auto* view = as<RNBreakdownView>();
        ASSERT_NE(view, nullptr);
        const QMap<QString, int> t = stored(chapter, QType::REVIEWNOTE);
        EXPECT_EQ(view->btnSeen()->text(), "Seen: " + QString::number(t["S"]));
        EXPECT_EQ(view->btnUnseen()->text(), "Unseen: " + QString::number(t["U"]));
        EXPECT_EQ(view->btnAll()->text(), "All: " + QString::number(t["S"] + t["U"]));
        EXPECT_EQ(view->btnSeen()->isEnabled(), t["S"] > 0);
        EXPECT_EQ(view->btnUnseen()->isEnabled(), t["U"] > 0);
    }

    void expectOrderedCounts(int chapter, const QuestionTypeIdentity* type)
    {
        auto* view = as<OrderedBreakdownView>();
        ASSERT_NE(view, nullptr);
        const QMap<QString, int> t = stored(chapter, type);
        const int counts[] = {t["C"], t["I"], t["U"], t["U"] + t["S"] + t["C"] + t["I"]};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(view->vertButton(i)->text().endsWith(": " + QString::number(counts[i])))
                << view->vertButton(i)->text().toStdString() << " / " << counts[i];
            EXPECT_EQ(view->vertButton(i)->isEnabled(), counts[i] > 0) << i;
        }
    }

    // A summary takes the whole window: the shell shows no toolbar on it.
    void expectNoToolbars()
    {
        EXPECT_FALSE(app->toolbars()->topToolbar()->isVisible());
        EXPECT_FALSE(app->toolbars()->bottomToolbar()->isVisible());
        EXPECT_EQ(screen()->size(), app->size());
    }

    void expectFigures(bool finalExam)
    {
        auto* view = as<ScoreSummaryView>();
        ASSERT_NE(view, nullptr);
        int n = 0;
        const QMap<QString, int> t = sessionStates(&n);
        const int incorrect = finalExam ? t["I"] + t["U"] : t["I"];
        const int over = finalExam ? n : t["C"] + t["I"];
        const QString figures[] = {QString::number(t["C"] + t["I"]), QString::number(t["C"]),
                                   QString::number(incorrect), QString::number(over ? t["C"] * 100 / over : 0) + '%'};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view->statLabel(i)->text(), figures[i]) << i;
        EXPECT_EQ(view->findChild<QAbstractButton*>("btnReviewIncorrect")->isEnabled(), incorrect > 0);
    }

    // From the launch screen to the app's breakdown with its smallest chapter ticked, the
    // counts checked there; the chapter's id.
    int toBreakdown(const QString& prefix, const QuestionTypeIdentity* type, const QString& breakdownState)
    {
        tapToolbar("btnSplashStart");
        expectState(prefix + " Chapter None");
        shot("chapters");
        const int chapter = tickSmallestChapter(type);
        expectState(prefix + " Chapter Some");
        shot("chapter-ticked");
        tapToolbar("btnStudy");
        expectState(breakdownState);
        if (type == QType::REVIEWNOTE)
            expectRNCounts(chapter);
        else
            expectOrderedCounts(chapter, type);
        shot("breakdown");
        return chapter;
    }

    template <typename T = QAbstractButton>
    T* child(const char* name) const
    {
        return screen() ? screen()->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    FastAnimationClock clock{10};
    StepClock swipeClock;
    const SwipeClock* _replacedClock = nullptr;
    LogCapture log;
    std::unique_ptr<App> app;
    QString _app;
    int _shots = 0;
};
}  // namespace

TEST_F(SessionWalk, ReviewNotesTwoStudiesFromTheChapterListToQuit)
{
    start("jrvnalve");
    const int chapter = toBreakdown("RN", QType::REVIEWNOTE, "RN Breakdown");

    for (int round = 0; round < 2; ++round) {
        tap(round == 0 ? as<RNBreakdownView>()->btnAll() : as<RNBreakdownView>()->btnSeen());
        const int notes = int(stored(chapter, QType::REVIEWNOTE)["U"] + stored(chapter, QType::REVIEWNOTE)["S"]);
        ASSERT_TRUE(ScreenTest::pumpUntil(
            [&] { return state().startsWith("RN ") && state().endsWith(" Note") && idle(); }, 8000));
        EXPECT_EQ(model().sessionQuestionCount(), notes);
        if (round == 0) {
            // The instructions first; Previous hides on them and on the first note.
            expectInstructions();
            EXPECT_FALSE(shows("RN_btnPrev"));
            shot("instructions");
            tapAndSettle("RN_btnNext");
        }
        // Every note in turn, turned by Next or by a swipe to the left; past the last comes
        // the summary.
        for (int page = 0; page < notes; ++page) {
            ASSERT_NO_FATAL_FAILURE(expectPageShows(model().currentQuestion().questionText()));
            EXPECT_EQ(shows("RN_btnPrev"), page > 0);
            if (round == 0 && page < 2)
                shot(QStringLiteral("note-%1").arg(page + 1));
            if (page == 1) {
                // Back and forth again: a swipe to the right, then one to the left.
                ASSERT_NO_FATAL_FAILURE(swipe(200, 0));
                EXPECT_EQ(model().currentQuestionIndex(), 0);
                ASSERT_NO_FATAL_FAILURE(swipe(-200, 0));
                EXPECT_EQ(model().currentQuestionIndex(), 1);
            }
            if (page % 2)
                ASSERT_NO_FATAL_FAILURE(swipe(-200, 0));
            else
                ASSERT_NO_FATAL_FAILURE(tapAndSettle("RN_btnNext"));
        }
        expectState("RN Summary");
        expectNoToolbars();
        shot(QStringLiteral("summary-%1").arg(round + 1));
        if (round == 0) {
            tap(as<PictureSummaryView>()->continueBtn());
            expectState("RN Breakdown");
            // The study just finished counts: every note of the chapter was seen.
            expectRNCounts(chapter);
            EXPECT_EQ(stored(chapter, QType::REVIEWNOTE)["U"], 0);
            shot("breakdown-again");
        }
    }
    tap(as<PictureSummaryView>()->quitBtn());
    expectState("RN Splash");
    EXPECT_TRUE(app->toolbars()->bottomToolbar()->isVisible());
    shot("quit");
}

TEST_F(SessionWalk, FlashCardsTwoDecksFromTheChapterListToQuit)
{
    start("jrvbresk");
    const int chapter = toBreakdown("FC", QType::SINGLE_ANSWER, "FC Breakdown Ordered");

    for (int round = 0; round < 2; ++round) {
        tap(as<OrderedBreakdownView>()->vertButton(3));
        expectState("FC Question");
        const int cards = model().sessionQuestionCount();
        if (round == 0) {
            // Both faces show their instructions; the first drop only dismisses them and
            // brings the same card back, the piles untouched.
            expectInstructions();
            shot("instructions-question");
            tapAndSettle("btnSAQuestionFlip");
            expectState("FC Answer");
            expectInstructions();
            shot("instructions-answer");
            tapAndSettle("btnSAAnswerGood");
            expectState("FC Question");
            EXPECT_EQ(model().currentQuestionIndex(), 0);
            EXPECT_EQ(label("lblGoodPile"), "0");
        }
        // Flip every card and drop it, good and bad in turn: by the buttons, and every third
        // card by swipes (left to flip, up and to the right or left to drop).
        bool good = true;
        int goods = 0;
        int bads = 0;
        for (int card = 0; card < cards; ++card) {
            SCOPED_TRACE(card);
            const bool swiping = card % 3 == 1;
            const QuestionData question = model().currentQuestion();
            ASSERT_NO_FATAL_FAILURE(expectPageShows(question.questionText()));
            EXPECT_EQ(shows("SA_btnPrev"), card > 0);
            if (swiping)
                ASSERT_NO_FATAL_FAILURE(swipe(-200, 0));
            else
                ASSERT_NO_FATAL_FAILURE(tapAndSettle("btnSAQuestionFlip"));
            expectState("FC Answer");
            // The answer face shows the card's answer of lowest ordinal.
            ASSERT_NO_FATAL_FAILURE(
                expectPageShows(AnswerData::fetchByQuestionId(question.questionId()).first().answer()));
            if (round == 0 && card < 2)
                shot(QStringLiteral("card-%1-answer").arg(card + 1));
            if (swiping)
                ASSERT_NO_FATAL_FAILURE(swipe(good ? 200 : -200, -200));
            else
                ASSERT_NO_FATAL_FAILURE(tapAndSettle(good ? "btnSAAnswerGood" : "btnSAAnswerBad"));
            (good ? goods : bads) += 1;
            good = !good;
            if (state() == "FC Summary")
                break;
            expectState("FC Question");
            // The piles in the top bar count this deck's drops.
            EXPECT_EQ(label("lblGoodPile"), QString::number(goods));
            EXPECT_EQ(label("lblBadPile"), QString::number(bads));
        }
        expectState("FC Summary");
        expectNoToolbars();
        shot(QStringLiteral("summary-%1").arg(round + 1));
        if (round == 0) {
            // BACK does what Continue does.
            QTest::keyClick(app->windowHandle(), Qt::Key_Escape);
            expectState("FC Breakdown Ordered");
            expectOrderedCounts(chapter, QType::SINGLE_ANSWER);
            const QMap<QString, int> t = stored(chapter, QType::SINGLE_ANSWER);
            EXPECT_EQ(t["C"], (cards + 1) / 2);
            EXPECT_EQ(t["I"], cards / 2);
            shot("breakdown-again");
        }
    }
    tap(as<PictureSummaryView>()->quitBtn());
    expectState("FC Splash");
    shot("quit");
}

TEST_F(SessionWalk, MultipleChoiceStudiesReviewsBothWaysAndQuits)
{
    start("jrvosket");
    const int chapter = toBreakdown("MC", QType::MULTIPLE_CHOICE, "MC Breakdown Ordered");

    for (int round = 0; round < 2; ++round) {
        tap(as<OrderedBreakdownView>()->vertButton(3));
        expectState("MC Question");
        if (round == 0) {
            // The study instructions first: Setup and Close on top, Next below; a swipe to
            // the left brings the first question.
            expectInstructions();
            EXPECT_TRUE(shows("btnTopSetup") && shows("btnTopClose"));
            EXPECT_FALSE(shows("btnTopSubmit"));
            shot("instructions");
            ASSERT_NO_FATAL_FAILURE(swipe(-200, 0));
            expectState("MC Question");
        }
        ASSERT_NO_FATAL_FAILURE(expectPageShows(model().currentQuestion().questionText()));
        EXPECT_FALSE(shows("btnTopSubmit"));
        // A swipe on a question card answers nothing.
        ASSERT_NO_FATAL_FAILURE(swipe(-200, 0));
        expectState("MC Question");
        if (round == 0)
            shot("question");
        // An answer, its card's marks and the counters in the top bar, which count this
        // study's answers.
        const auto answer = [&](int chosen, const char* correct, const char* incorrect, const char* name) {
            ASSERT_NO_FATAL_FAILURE(choose("MC", chosen));
            expectState("MC Answer");
            expectMarks(chosen);
            EXPECT_EQ(label("lblCorrectCounter"), correct);
            EXPECT_EQ(label("lblIncorrectCounter"), incorrect);
            if (round == 0)
                shot(QLatin1String(name));
        };
        ASSERT_NE(page<QuizCardView>(), nullptr);
        const int right = CardMarks::solutionOf(*page<QuizCardView>());
        answer(right, "1", "0", "answer-right");
        tapAndSettle("btnMCNext");
        expectState("MC Question");
        ASSERT_NO_FATAL_FAILURE(expectPageShows(model().currentQuestion().questionText()));
        const int wrong = CardMarks::wrongAnswerOf(*page<QuizCardView>());
        answer(wrong, "1", "1", "answer-wrong");
        tapAndSettle("btnTopClose");
        expectState("MC Summary");
        expectNoToolbars();
        expectFigures(false);
        shot(QStringLiteral("summary-%1").arg(round + 1));
        if (round == 1)
            break;
        // Both reviews and back: the first shows the review instructions; the incorrect
        // review shows the wrong answer, the full one starts with the right one. A review
        // records nothing, so the figures stay.
        for (const auto& [review, chosen] :
             {std::pair{"btnReviewIncorrect", wrong}, std::pair{"btnReviewAll", right}}) {
            tap(child(review));
            expectState("MC Answer");
            if (page()->showsInstructions()) {
                expectInstructions();
                shot(QLatin1String(review) + QStringLiteral("-instructions"));
                tapAndSettle("btnMCReviewNext");
                expectState("MC Answer");
            }
            EXPECT_FALSE(page()->showsInstructions());
            expectMarks(chosen);
            shot(QLatin1String(review));
            tapAndSettle("btnTopClose");
            expectState("MC Summary");
            expectFigures(false);
        }
        tap(child("btnContinue"));
        expectState("MC Breakdown Ordered");
        expectOrderedCounts(chapter, QType::MULTIPLE_CHOICE);
        EXPECT_EQ(stored(chapter, QType::MULTIPLE_CHOICE)["C"], 1);
        EXPECT_EQ(stored(chapter, QType::MULTIPLE_CHOICE)["I"], 1);
        shot("breakdown-again");
    }
    tap(child("btnQuit"));
    expectState("MC Splash");
    shot("quit");
}

TEST_F(SessionWalk, TheFinalExamFromItsTileToTheSummaryBothReviewsAndOut)
{
    start("jrvsuite");
    tapToolbar("btnSplashStart");
    expectState("Suite App Select");
    shot("tiles");
    tap(as<SuiteAppView>()->portraitTiles().at(3));
    expectState("FE Question");
    // During the exam: Setup and Submit on top, no Close; the question right away.
    EXPECT_TRUE(shows("btnTopSetup") && shows("btnTopSubmit"));
    EXPECT_FALSE(shows("btnTopClose"));
    ASSERT_NO_FATAL_FAILURE(expectPageShows(model().currentQuestion().questionText()));
    shot("exam");
    const int right = CardMarks::solutionOf(*page<QuizCardView>());
    ASSERT_NO_FATAL_FAILURE(choose("FE", right));
    expectState("FE Question");
    EXPECT_EQ(model().currentQuestionIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(expectPageShows(model().currentQuestion().questionText()));
    const int wrong = CardMarks::wrongAnswerOf(*page<QuizCardView>());
    ASSERT_NO_FATAL_FAILURE(choose("FE", wrong));
    expectState("FE Question");
    tapAndSettle("btnTopSubmit");
    expectState("FE Summary");
    expectNoToolbars();
    expectFigures(true);
    shot("summary");
    for (const auto& [review, chosen] : {std::pair{"btnReviewIncorrect", wrong}, std::pair{"btnReviewAll", right}}) {
        tap(child(review));
        expectState("FE Answer");
        if (page()->showsInstructions()) {
            expectInstructions();
            shot(QLatin1String(review) + QStringLiteral("-instructions"));
            tapAndSettle("btnFEReviewNext");
            expectState("FE Answer");
        }
        // In review Close shows again and Submit hides.
        EXPECT_TRUE(shows("btnTopClose"));
        EXPECT_FALSE(shows("btnTopSubmit"));
        expectMarks(chosen);
        shot(QLatin1String(review));
        tapAndSettle("btnTopClose");
        expectState("FE Summary");
        expectFigures(true);
    }
    app->resize(800, 480);
    ScreenTest::pump(50);
    shot("summary-landscape");
    tap(child("btnLeaveHoriz"));
    expectState("Suite App Select");
    shot("left");
}
