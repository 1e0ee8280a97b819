// Each study app run in this process from its launch screen through the session screens,
// with the real shell, toolbars, navigator, controller and models on the sample guide: the
// chapter list, breakdown and summary are tapped as a person would, the studies in between
// are driven through the shell's road to the controller, and what each screen shows is
// checked against the rows of user.db. The grabs go to test-output/walk/.
#include "App.h"
#include "BuildSettings.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "StudyScreens.h"
#include "TestPaths.h"
#include "gui/FastAnimationClock.h"
#include "gui/ScreenTestSupport.h"
#include "model/ModelFixture.h"

#include "Resource.h"
#include "controller/StateMachine.h"
#include "controller/StateIdentity.h"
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
#include "suite/model/content/QuestionTypeData.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/security/TvxApplicationMutex.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/ChapterListModel.h"
#include "suite/view/ChapterView.h"
#include "suite/view/OrderedBreakdownView.h"
#include "suite/view/PictureSummaryView.h"
#include "suite/view/RNBreakdownView.h"
#include "suite/view/ScoreSummaryView.h"
#include "suite/view/StudyOuterView.h"
#include "suite/view/SuiteAppView.h"
#include "view/ViewNavigator.h"
#include "view/skin/SkinnedButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

using S = JRVSuiteToolbarStateIdentity;
using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using Type = QuestionTypeIdentity;

namespace {
// The fixture behind the four walks. A test calls start(), then acts through tapToolbar(), tap(),
// press() or choose(), and after each act waits in expectState() or on idle() before it looks at
// the screen, because screen changes run over several turns of the event loop. The expected
// numbers come from SQL on the stored rows through stored() and sessionStates(), so a wrong count
// in a model cannot confirm itself.
class SessionWalk : public ::testing::Test {
protected:
    // The defaults, the path identity and the application mutex are set up before the App is
    // built, and the window is sized and shown before onInitialize(). Keep this order: the
    // identity has to stand before anything in the App can ask for it.
    void start(const char* appType)
    {
        _app = QLatin1String(appType);
        Config::setBuiltInDefaults(_app, BuildSettings::sku());
        AppPaths::setAppIdentity(_app, BuildSettings::sku());
        ASSERT_TRUE(TvxApplicationMutex::it().capture());
        app = std::make_unique<App>();
        app->resize(480, 800);
        app->show();
        app->onInitialize();
        ASSERT_TRUE(settle());
        shot("launch");
    }

    SuiteView* screen() const { return app->viewNavigator()->activeScreen(); }
    // Empty while the engine has no current state, so comparisons with a state name simply fail
    // instead of crashing.
    QString state() const
    {
        const StateIdentity* s = app->controller()->stateMachine().currentState();
        return s ? s->name() : QString();
    }

    // Null when the active screen is of another class or there is none. The pointer belongs to the
    // screen shown now, so fetch it again after every change of state.
    template <typename T>
    T* as() const
    {
        return qobject_cast<T*>(screen());
    }

    // No change running and the active screen (and the page inside a study screen) in place.
    bool idle() const
    {
        // Both have to be at rest: the engine may be through with its transition while the
        // navigator is still exchanging the screens.
        if (app->controller()->stateMachine().isInProgress() || app->viewNavigator()->isChanging())
            return false;
        SuiteView* s = screen();
        if (!s || !s->isActiveScreen())
            return false;
        // A study screen holds a navigator of its own, so its being active says nothing about the
        // card inside. Without this branch a test could press a button while the page is still
        // being exchanged.
        if (auto* outer = qobject_cast<StudyOuterView*>(s))
            return outer->activePage() && outer->activePage()->isActiveScreen() && !outer->innerNavigator()->isChanging();
        return true;
    }

    bool settle()
    {
        // The result is kept until after the extra pump, so that a timeout still reaches the
        // caller as false.
        const bool ok = ScreenTest::pumpUntil([&] { return idle(); }, 8000);
        ScreenTest::pump(20);
        return ok;
    }

    // Waits until the engine stands in the state, everything settled.
    void expectState(const QString& name)
    {
        // The name and idle() must hold in the same turn, since the name alone can match before
        // the screen is in place. If the engine already stands in the named state, only idle() is
        // left to wait for. On failure the last 15 log lines are printed; with a shorter log the
        // start index is negative and mid() gives the whole list.
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return state() == name && idle(); }, 8000))
            << "waiting for " << name.toStdString() << ", in " << state().toStdString() << "; log:\n"
            << log.lines().mid(log.lines().size() - 15).join('\n').toStdString();
        ScreenTest::pump(20);
    }

    void tapToolbar(const char* id)
    {
        // The cast gives null both for an unknown id and for a component that is not a button, so
        // one check covers the two.
        auto* b = qobject_cast<QAbstractButton*>(app->toolbars()->component(QLatin1String(id)));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void tap(QAbstractButton* b)
    {
        ASSERT_NE(b, nullptr);
        // A disabled button swallows a click without a sign, and the test would only fail later
        // while waiting for a state. Checking first names the button at fault.
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // A study page's button through the shell's road: the active screen takes the press, names
    // its navigator, and the command goes to the controller.
    void press(const JRVSuiteCommandIdentity* command, const JRVSuiteButtonIdentity* button, const QVariant& info = {})
    {
        // The press is sent with the toolbar current at this moment, so the screen must have
        // settled before. A refused press returns false and is reported with the command and the
        // state.
        ASSERT_TRUE(app->toolbars()->handleButtonPress(app->toolbars()->currentToolbar(), button, command, info))
            << command->name().toStdString() << " in " << state().toStdString();
    }

    void choose(int answerId)
    {
        const JRVSuiteAnswerChoiceIdentity* letter = StudyScreens::letterOf(answerId);
        ASSERT_NE(letter, nullptr);
        // The order has to match JRVSuiteAnswerChoiceIdentity::all(), because the letter's index
        // there picks the button here: the second letter has index 1 and presses CHOICE_B. The
        // letter itself travels along as the info of the press.
        const JRVSuiteButtonIdentity* buttons[] = {B::CHOICE_A, B::CHOICE_B, B::CHOICE_C, B::CHOICE_D};
        press(C::NEXT, buttons[JRVSuiteAnswerChoiceIdentity::all().indexOf(letter)], QVariant::fromValue(letter));
    }

    void shot(const QString& name)
    {
        const QString folder = QDir(TestPaths::outputDir()).filePath(QStringLiteral("walk"));
        // Saving a pixmap does not create missing folders, so the folder is made first; an
        // existing one is no error.
        QDir().mkpath(folder);
        // The counter goes up before use and is padded to two digits, so the files sort in the
        // order of the walk: the first grab of the review notes app is jrvnalve-01-launch.png.
        ASSERT_TRUE(app->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2-%3.png").arg(_app).arg(++_shots, 2, 10, QLatin1Char('0')).arg(name))));
    }

    // Looked up on each call, because the model depends on the app type of the current session.
    CommonModel& model() const { return *CommonModel::modelFor(AppModel::it().sessionAppType()); }

    // Ticks the chapter with the fewest items of the app by tapping its row; the title then
    // counts that chapter's questions as the rows of user.db have them.
    int tickSmallestChapter(const QuestionTypeIdentity* type)
    {
        // This helper returns a value, and the ASSERT macros only work in void functions, hence an
        // EXPECT followed by a return of 0.
        auto* list = as<ChapterView>();
        EXPECT_NE(list, nullptr);
        if (!list)
            return 0;
        const QList<ChapterData>& chapters = model().availableChapters();
        // Row 0 is the first candidate, so the list must hold at least one chapter. Only a
        // strictly smaller total replaces it, so the first of equals wins: totals of 12, 7 and 7
        // give row 1.
        int row = 0;
        for (int i = 1; i < chapters.size(); ++i)
            if (chapters[i].totalQuestions() < chapters[row].totalQuestions())
                row = i;
        EXPECT_FALSE(app->toolbars()->component("btnStudy")->isVisible());
        QListView* view = list->chapterList();
        // The row has to be scrolled into sight first: visualRect() is in viewport coordinates,
        // and a click at the centre of a row outside the viewport would miss it. The click goes to
        // the viewport because that is the widget which receives a list view's mouse events.
        view->scrollTo(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
        ScreenTest::pump(20);
        const int chapter = chapters[row].chapterId();
        const QString count = rows(QStringLiteral("SELECT COUNT(*) FROM question_reference WHERE chapter_id = %1 AND "
                                                  "question_type_id = %2").arg(chapter).arg(typeId(type)))
                                  .value(0);
        // The blank after the number makes the match exact; without it a count of 1 would also
        // accept a title that starts with 12.
        EXPECT_TRUE(title().startsWith(count + ' ')) << title().toStdString() << " / " << count.toStdString();
        EXPECT_TRUE(app->toolbars()->component("btnStudy")->isVisible());
        // The tick has to be in the list's data as well, not only in the title and the button.
        EXPECT_EQ(list->chListData().rows().at(row).selected, true);
        return chapter;
    }

    QString title() const
    {
        auto* label = qobject_cast<QLabel*>(app->toolbars()->component("topLabel"));
        return label ? label->text() : QString();
    }

    static int typeId(const QuestionTypeIdentity* type) { return QuestionTypeSet::it().fetchByIdentity(type)->typeId(); }
    static QStringList rows(const QString& sql) { return ModelFixture::rowsOf(sql); }

    // The chapter's questions of the type by stored state, straight from the rows.
    QMap<QString, int> stored(int chapter, const QuestionTypeIdentity* type) const
    {
        // Every state starts at zero because GROUP BY returns no row for a state that no question
        // has.
        QMap<QString, int> totals{{"U", 0}, {"S", 0}, {"C", 0}, {"I", 0}};
        // A question never touched has no State row. The LEFT JOIN keeps it and COALESCE counts it
        // as U. The metadata condition belongs in the ON clause: in the WHERE clause it would drop
        // just those questions.
        for (const QString& row : rows(QStringLiteral(
                 "SELECT COALESCE(qm.data_value, 'U'), COUNT(*) FROM question_reference qr LEFT JOIN question_metadata qm"
                 " ON qm.question_id = qr.question_id AND qm.metadata_id = (SELECT id FROM metadata WHERE tag_name = "
                 "'State') WHERE qr.question_type_id = %1 AND qr.chapter_id = %2 GROUP BY 1")
                                           .arg(typeId(type))
                                           .arg(chapter))) {
            // A row comes as its columns joined by a bar, so C|3 adds 3 to the total of C.
            totals[row.section('|', 0, 0)] += row.section('|', 1, 1).toInt();
        }
        return totals;
    }

    // The session's questions by stored state, and how many it has.
    QMap<QString, int> sessionStates(int* count = nullptr) const
    {
        QMap<QString, int> totals{{"U", 0}, {"S", 0}, {"C", 0}, {"I", 0}};
        // Same counting as in stored(), but over the questions put into the current session
        // instead of a whole chapter. The states are those stored now, whichever session set them.
        const QStringList found = rows(QStringLiteral(
            "SELECT COALESCE(qm.data_value, 'U'), COUNT(*) FROM question_set qs LEFT JOIN question_metadata qm"
            " ON qm.question_id = qs.question_id AND qm.metadata_id = (SELECT id FROM metadata WHERE tag_name = 'State')"
            " WHERE qs.session_id = %1 GROUP BY 1").arg(AppModel::it().sessionId()));
        int n = 0;
        for (const QString& row : found) {
            totals[row.section('|', 0, 0)] += row.section('|', 1, 1).toInt();
            // Summed over the rows found and not over the four known keys, so the count covers the
            // whole set.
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
        const QMap<QString, int> t = stored(chapter, Type::REVIEWNOTE);
        EXPECT_EQ(view->btnSeen()->text(), "Seen: " + QString::number(t["S"]));
        EXPECT_EQ(view->btnUnseen()->text(), "Unseen: " + QString::number(t["U"]));
        // All is the sum of seen and unseen. With 3 seen and 4 unseen notes the buttons read Seen:
        // 3, Unseen: 4 and All: 7.
        EXPECT_EQ(view->btnAll()->text(), "All: " + QString::number(t["S"] + t["U"]));
        EXPECT_EQ(view->btnSeen()->isEnabled(), t["S"] > 0);
        EXPECT_EQ(view->btnUnseen()->isEnabled(), t["U"] > 0);
    }

    void expectOrderedCounts(int chapter, const QuestionTypeIdentity* type)
    {
        auto* view = as<OrderedBreakdownView>();
        ASSERT_NE(view, nullptr);
        const QMap<QString, int> t = stored(chapter, type);
        // In the order of the buttons: correct, incorrect, unseen, all. Questions in state S have
        // no button of their own but count in the last one, which the tests tap as vertButton(3).
        const int counts[] = {t["C"], t["I"], t["U"], t["U"] + t["S"] + t["C"] + t["I"]};
        for (int i = 0; i < 4; ++i) {
            // The colon and blank are part of the match, so that a count of 2 does not accept a
            // label ending in 12.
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
        // A final exam treats unanswered questions as wrong and takes the percentage over the
        // whole set; a study looks only at what was answered. With C = 1, I = 1 and U = 48 the
        // exam shows 2, 1, 49 and 2%, the study 2, 1, 1 and 50%.
        const int incorrect = finalExam ? t["I"] + t["U"] : t["I"];
        const int over = finalExam ? n : t["C"] + t["I"];
        // The percentage is an integer division and drops the fraction, so 2 of 3 gives 66%. With
        // nothing to divide by, it is 0%.
        const QString figures[] = {QString::number(t["C"] + t["I"]), QString::number(t["C"]), QString::number(incorrect),
                                   QString::number(over ? t["C"] * 100 / over : 0) + '%'};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view->statLabel(i)->text(), figures[i]) << i;
        // Without an incorrect question there is nothing to review, so the button must be
        // disabled.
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
        // The tick is a change of state of its own, and the Study button belongs to it, so the tap
        // below waits for this state.
        expectState(prefix + " Chapter Some");
        shot("chapter-ticked");
        tapToolbar("btnStudy");
        expectState(breakdownState);
        if (type == Type::REVIEWNOTE)
            expectRNCounts(chapter);
        else
            expectOrderedCounts(chapter, type);
        shot("breakdown");
        return chapter;
    }

    // Searches the active screen at any depth by object name. A null result is caught by the check
    // in tap().
    template <typename T = QAbstractButton>
    T* child(const char* name) const
    {
        return screen() ? screen()->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    FastAnimationClock clock{10};
    LogCapture log;
    // Built in start() and not with the fixture, because the identity must be set first. Declared
    // after the clock and the log, it is destroyed before them, so both outlive the App.
    std::unique_ptr<App> app;
    QString _app;
    int _shots = 0;
};
}  // namespace

TEST_F(SessionWalk, ReviewNotesTwoStudiesFromTheChapterListToQuit)
{
    start("jrvnalve");
    const int chapter = toBreakdown("RN", Type::REVIEWNOTE, "RN Breakdown");

    // The first round studies all notes and the second only the seen ones. As the first has shown
    // every note, both rounds have the same number of pages.
    for (int round = 0; round < 2; ++round) {
        tap(round == 0 ? as<RNBreakdownView>()->btnAll() : as<RNBreakdownView>()->btnSeen());
        const int notes = int(stored(chapter, Type::REVIEWNOTE)["U"] + stored(chapter, Type::REVIEWNOTE)["S"]);
        // The state name differs from note to note, so only its beginning and end are compared;
        // expectState() needs one exact name.
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return state().startsWith("RN ") && state().endsWith(" Note") && idle(); }, 8000));
        EXPECT_EQ(model().sessionQuestionCount(), notes);
        if (round == 0)
            shot("study");
        // The instructions first, then every note: past the last comes the summary.
        for (int page = 0; page <= notes && state() != "RN Summary"; ++page) {
            // Five notes take six presses in the first round: one leaves the instructions, four
            // turn to the next note and the last one opens the summary. The loop allows that many,
            // and the state check ends it sooner when no instructions come first.
            press(C::NEXT, B::NEXT);
            // Waits for rest and not for a state, since the press may lead to another note or to
            // the summary.
            ASSERT_TRUE(ScreenTest::pumpUntil([&] { return idle(); }, 8000));
        }
        expectState("RN Summary");
        expectNoToolbars();
        shot(QStringLiteral("summary-%1").arg(round + 1));
        if (round == 0) {
            tap(as<PictureSummaryView>()->continueBtn());
            expectState("RN Breakdown");
            // The study just finished counts: every note of the chapter was seen.
            expectRNCounts(chapter);
            EXPECT_EQ(stored(chapter, Type::REVIEWNOTE)["U"], 0);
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
    const int chapter = toBreakdown("FC", Type::SINGLE_ANSWER, "FC Breakdown Ordered");

    for (int round = 0; round < 2; ++round) {
        tap(as<OrderedBreakdownView>()->vertButton(3));
        expectState("FC Question");
        if (round == 0)
            shot("study");
        // Flip every card and drop it, good and bad in turn; the first drop only dismisses the
        // instructions and brings the same card back.
        bool good = true;
        // A card takes two steps, a flip and a drop. Five cards need 10 steps and the instructions
        // 2 more, while the limit is 24; it only keeps a stuck deck from looping forever, and the
        // wait for the summary then reports it.
        for (int step = 0; step < 4 * model().sessionQuestionCount() + 4 && state() != "FC Summary"; ++step) {
            if (state() == "FC Question") {
                press(C::NEXT, B::FLIP);
            } else {
                press(good ? C::GOOD_PILE : C::BAD_PILE, good ? B::CHECKMARK : B::RED_X);
                // In the first round the first good drop goes to the instructions, so the first
                // card lands on the bad pile and the second on the good one. A deck of two cards
                // is therefore enough for both counts checked below.
                good = !good;
            }
            ASSERT_TRUE(ScreenTest::pumpUntil([&] { return idle(); }, 8000));
        }
        expectState("FC Summary");
        expectNoToolbars();
        shot(QStringLiteral("summary-%1").arg(round + 1));
        if (round == 0) {
            // BACK does what Continue does.
            QTest::keyClick(app->windowHandle(), Qt::Key_Escape);
            expectState("FC Breakdown Ordered");
            expectOrderedCounts(chapter, Type::SINGLE_ANSWER);
            const QMap<QString, int> t = stored(chapter, Type::SINGLE_ANSWER);
            EXPECT_GT(t["C"], 0);
            EXPECT_GT(t["I"], 0);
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
    const int chapter = toBreakdown("MC", Type::MULTIPLE_CHOICE, "MC Breakdown Ordered");

    for (int round = 0; round < 2; ++round) {
        tap(as<OrderedBreakdownView>()->vertButton(3));
        expectState("MC Question");
        if (round == 0) {
            // The study instructions first.
            press(C::NEXT, B::NEXT);
            expectState("MC Question");
        }
        // Each round answers one question right and the next one wrong, then closes the study
        // early. The chapter needs at least two questions for this.
        choose(StudyScreens::solutionOfCurrent());
        expectState("MC Answer");
        if (round == 0)
            shot("answer");
        press(C::NEXT, B::NEXT);
        expectState("MC Question");
        choose(StudyScreens::wrongAnswerOfCurrent());
        expectState("MC Answer");
        press(C::CLOSE, B::CLOSE);
        expectState("MC Summary");
        expectNoToolbars();
        expectFigures(false);
        shot(QStringLiteral("summary-%1").arg(round + 1));
        // The second summary is left through Quit, after the loop; only the first goes through the
        // reviews and Continue.
        if (round == 1)
            break;
        // Both reviews and back: a review records nothing, so the figures stay.
        for (const char* review : {"btnReviewIncorrect", "btnReviewAll"}) {
            // tap() insists on an enabled button, and the incorrect review is enabled only because
            // one answer above was wrong.
            tap(child(review));
            expectState("MC Answer");
            shot(QLatin1String(review));
            press(C::CLOSE, B::CLOSE);
            expectState("MC Summary");
            expectFigures(false);
        }
        tap(child("btnContinue"));
        expectState("MC Breakdown Ordered");
        expectOrderedCounts(chapter, Type::MULTIPLE_CHOICE);
        // Exactly one of each: only two questions of the chapter have been answered, and the two
        // reviews since then have added nothing.
        EXPECT_EQ(stored(chapter, Type::MULTIPLE_CHOICE)["C"], 1);
        EXPECT_EQ(stored(chapter, Type::MULTIPLE_CHOICE)["I"], 1);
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
    // Calls the tile's handler directly, so neither the position nor the visibility of the tile is
    // tested here.
    as<SuiteAppView>()->btnTemric_clickHandler();
    expectState("FE Question");
    shot("exam");
    choose(StudyScreens::solutionOfCurrent());
    // The exam stays in its question state after a choice, while the multiple choice study goes to
    // an answer state first.
    expectState("FE Question");
    choose(StudyScreens::wrongAnswerOfCurrent());
    expectState("FE Question");
    press(C::CLOSE, B::SUBMIT);
    expectState("FE Summary");
    expectNoToolbars();
    expectFigures(true);
    shot("summary");
    for (const char* review : {"btnReviewIncorrect", "btnReviewAll"}) {
        tap(child(review));
        expectState("FE Answer");
        shot(QLatin1String(review));
        press(C::CLOSE, B::CLOSE);
        expectState("FE Summary");
        expectFigures(true);
    }
    // The horizontal Leave button is tapped below, and tap() refuses a hidden button, so the
    // window is turned to landscape and the layout given time first.
    app->resize(800, 480);
    ScreenTest::pump(50);
    shot("summary-landscape");
    tap(child("btnLeaveHoriz"));
    expectState("Suite App Select");
    shot("left");
}
