// The suite end to end in this process, through the real shell, toolbars, navigator,
// controller, productions and models on the build's content: the screens' taps change the
// models first and then submit, and the study screens show the page of the engine's state.
#include "App.h"
#include "IdentityAliases.h"
#include "LogCapture.h"
#include "TestPaths.h"
#include "controller/StateMachine.h"
#include "gui/LiveApp.h"
#include "gui/PixelProbe.h"
#include "gui/ScreenTestSupport.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/BreakdownView.h"
#include "suite/view/ChapterView.h"
#include "suite/view/StudyOuterView.h"
#include "suite/view/StudyPageView.h"
#include "suite/view/SuiteAppView.h"
#include "view/ViewNavigator.h"
#include "view/skin/ArtworkButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The suite in this process, through LiveApp's taps and waits.
class SuiteJourney : public ::testing::Test, protected LiveApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start(QStringLiteral("jrvsuite")));
        ASSERT_TRUE(waitFor("SuiteSplashView", TS::SPLASH));
    }

    // From the launch screen to the breakdown of an app, with its first chapter selected.
    void toBreakdown(void (SuiteAppView::*tile)(), const char* chapterClass, const char* breakdownClass)
    {
        tap("btnSplashStart");
        ASSERT_TRUE(waitFor("SuiteAppView", TS::APP_SELECT));
        (settled<SuiteAppView>("SuiteAppView")->*tile)();
        ASSERT_TRUE(waitFor(chapterClass, TS::CHAPTERS));
        CommonModel* model = StudyPageView::sessionModel();
        ASSERT_NE(model, nullptr);
        ASSERT_FALSE(model->availableChapters().isEmpty());
        QListView* list = settled<ChapterView>(chapterClass)->chapterList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        ScreenTest::pump(20);
        ASSERT_EQ(model->selectedChapters(), QList<int>{model->availableChapters().first().chapterId()});
        tap("btnStudy");
        ASSERT_TRUE(waitFor(breakdownClass, TS::BREAKDOWN));
    }

    void save(const char* name) { LiveApp::save(QStringLiteral("journey-") + QLatin1String(name)); }
};
}  // namespace

TEST_F(SuiteJourney, ReviewNotesFromTheTileToTheFirstNoteAndBack)
{
    toBreakdown(&SuiteAppView::btnNalve_clickHandler, "RNChapterView", "RNBreakdownView");
    settled<BreakdownView>("RNBreakdownView")->filterTapped(JRVSuiteQuestionStateIdentity::ALL);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return settled("RNOuterView") != nullptr; }, 5000));
    ASSERT_TRUE(waitForPage("RNOddNoteView", TS::RN_STUDY));
    // The instructions come first.
    EXPECT_EQ(outer()->getViewTitle(), QStringLiteral("Instructions"));
    save("rn-study");
    // Next turns the page inside the study screen: the same note, now without instructions.
    StudyOuterView* study = outer();
    ASSERT_GE(StudyPageView::sessionModel()->sessionQuestionCount(), 2);
    EXPECT_EQ(study->navigatorToUse(JRVSuiteCommandIdentity::NEXT, JRVSuiteButtonIdentity::NEXT),
              study->innerNavigator());
    tap("RN_btnNext");
    ASSERT_TRUE(waitForPage("RNEvenNoteView", TS::RN_STUDY));
    EXPECT_EQ(outer(), study);
    EXPECT_EQ(outer()->getViewTitle(),
              QStringLiteral("1 of %1").arg(StudyPageView::sessionModel()->sessionQuestionCount()));
    // Close goes back to the breakdown.
    tap("btnRNClose");
    ASSERT_TRUE(waitFor("RNBreakdownView", TS::BREAKDOWN));
}

TEST_F(SuiteJourney, MultipleChoiceInstructionsThenAnAnswerCardInsideTheStudyScreen)
{
    toBreakdown(&SuiteAppView::btnOsket_clickHandler, "MCChapterView", "MCBreakdownView");
    settled<BreakdownView>("MCBreakdownView")->filterTapped(JRVSuiteQuestionStateIdentity::ALL);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return settled("MCOuterView") != nullptr; }, 5000));
    // The study instructions on the first card, with the review toolbar; Next dismisses them.
    ASSERT_TRUE(waitForPage("MCQuestionView", TS::MC_ANSWER_REVIEW));
    tap("btnMCReviewNext");
    ASSERT_TRUE(waitForPage("MCQuestionView", TS::MC_QUESTION));
    StudyOuterView* study = outer();
    // The card stored the question's answer order before an answer could be chosen.
    const int question = MCModel::it().currentQuestionId();
    EXPECT_NO_THROW(AnswerOrderData::fetch(AppModel::it().sessionId(), question));
    tap("btnMC_B");
    ASSERT_TRUE(waitForPage("MCAnswerView", TS::MC_ANSWER)) << log.lines().join(QLatin1Char('\n')).toStdString();
    // The answer card came inside the same study screen.
    EXPECT_EQ(outer(), study);
    EXPECT_NE(MCModel::it().selectedAnswerId(), 0);
    save("mc-answer");
}

TEST_F(SuiteJourney, TheFinalExamTileBuildsTheExamAndShowsItsFirstQuestion)
{
    tap("btnSplashStart");
    ASSERT_TRUE(waitFor("SuiteAppView", TS::APP_SELECT));
    settled<SuiteAppView>("SuiteAppView")->btnTemric_clickHandler();
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return settled("FEOuterView") != nullptr; }, 5000));
    ASSERT_TRUE(ScreenTest::pumpUntil(
        [&] {
            StudyOuterView* o = outer();
            return o && o->activePage() && o->activePage()->isActiveScreen();
        },
        5000));
    EXPECT_STREQ(outer()->activePage()->metaObject()->className(), "FEQuestionView");
    EXPECT_GT(StudyPageView::sessionModel()->sessionQuestionCount(), 0);
}

// A tile tapped while a screen change still runs changes nothing: the engine would refuse
// the start command, and the model would have moved on without the screens.
TEST_F(SuiteJourney, ATileTappedDuringAScreenChangeChangesNothing)
{
    tap("btnSplashStart");
    ASSERT_TRUE(waitFor("SuiteAppView", TS::APP_SELECT));
    auto* select = settled<SuiteAppView>("SuiteAppView");
    select->btnNalve_clickHandler();
    ASSERT_TRUE(app->controller()->stateMachine().isInProgress());
    const int session = AppModel::it().sessionId();
    select->btnBresk_clickHandler();
    EXPECT_EQ(AppModel::it().sessionId(), session);
    ASSERT_TRUE(waitFor("RNChapterView", TS::CHAPTERS));
}

// The tiles under real presses: a held tile is drawn dimmed in the window, sliding off before
// letting go starts nothing, and a tap on each tile starts its app's study (the final exam's
// on the first question of an exam built before the start).
TEST_F(SuiteJourney, EachTileTappedStartsItsAppsStudy)
{
    tap("btnSplashStart");
    ASSERT_TRUE(waitFor("SuiteAppView", TS::APP_SELECT));
    save("appselect");
    auto* select = settled<SuiteAppView>("SuiteAppView");
    ArtworkButton* rn = select->portraitTiles()[0];
    const QPoint onRn = rn->rect().center();
    QTest::mousePress(rn, Qt::LeftButton, {}, onRn);
    QTest::mouseMove(rn, onRn + QPoint(rn->width(), 0));
    QTest::mouseRelease(rn, Qt::LeftButton, {}, onRn + QPoint(rn->width(), 0));
    ScreenTest::pump(700);
    EXPECT_EQ(settled("SuiteAppView"), select);
    EXPECT_EQ(app->controller()->stateMachine().currentState(), JRVSuiteStateIdentity::SUITE_APP_SELECT);
    EXPECT_EQ(AppModel::it().sessionId(), 0);

    const struct {
        const char* name;
        const char* next;
        const JRVSuiteToolbarStateIdentity* const* toolbar;
    } tiles[] = {{"rn", "RNChapterView", &TS::CHAPTERS},
                 {"fc", "FCChapterView", &TS::CHAPTERS},
                 {"mc", "MCChapterView", &TS::CHAPTERS},
                 {"fe", "FEOuterView", &TS::FE_QUESTION}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tiles[i].name);
        select = settled<SuiteAppView>("SuiteAppView");
        ASSERT_NE(select, nullptr);
        ArtworkButton* tile = select->portraitTiles()[i];
        const QPoint on = tile->rect().center();
        const QPoint inWindow = tile->mapTo(app.get(), on);
        const QColor whole = app->grab().toImage().pixelColor(inWindow);
        QTest::mousePress(tile, Qt::LeftButton, {}, on);
        const QImage held = app->grab().toImage();
        EXPECT_FALSE(PixelProbe::near(held.pixelColor(inWindow), whole, 4));
        held.save(QDir(TestPaths::outputDir())
                      .filePath(QStringLiteral("journey-held-%1.png").arg(QLatin1String(tiles[i].name))));
        const int before = AppModel::it().sessionId();
        QTest::mouseRelease(tile, Qt::LeftButton, {}, on);
        ASSERT_TRUE(waitFor(tiles[i].next, *tiles[i].toolbar));
        EXPECT_NE(AppModel::it().sessionId(), before);
        if (i < 3) {
            tap("btnChapterClose");
            ASSERT_TRUE(waitFor("SuiteAppView", TS::APP_SELECT));
        }
    }
    ASSERT_TRUE(waitForPage("FEQuestionView", TS::FE_QUESTION));
    EXPECT_GT(StudyPageView::sessionModel()->sessionQuestionCount(), 0);
    EXPECT_TRUE(FEModel::it().questionSet().has_value());
}
