// The summaries: the figures of multiple choice and the final exam with their rounding, drawn
// in place over the summary picture, the buttons with their model calls and commands, and the
// pictures and button sets by orientation.
#include "LogCapture.h"
#include "SessionScreens.h"
#include "gui/PixelProbe.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/content/AnswerData.h"
#include "suite/model/content/QuestionData.h"
#include "suite/view/ButtonSet.h"
#include "suite/view/FCSummaryView.h"
#include "suite/view/FESummaryView.h"
#include "suite/view/MCSummaryView.h"
#include "suite/view/RNSummaryView.h"
#include "suite/view/SummaryButtonSet.h"
#include "view/skin/Artwork.h"
#include "view/skin/SkinnedButton.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace SessionScreens;

TEST(SummaryFigures, AnsweredCorrectIncorrectAndScoreRoundedDown)
{
    const struct {
        const char* what;
        bool finalExam;
        int c, i, u, s, n;
        const char *answered, *correct, *incorrect, *score;
        bool reviewIncorrect;
    } cases[] = {
        {"MC 2 right 1 wrong", false, 2, 1, 0, 0, 3, "3", "2", "1", "66%", true},
        {"MC 5 right, 3 never shown", false, 5, 0, 3, 0, 8, "5", "5", "0", "100%", false},
        {"MC seen counts nowhere", false, 1, 1, 0, 2, 4, "2", "1", "1", "50%", true},
        {"MC nothing answered", false, 0, 0, 4, 0, 4, "0", "0", "0", "0%", false},
        {"MC no question set", false, 0, 0, 0, 0, 0, "0", "0", "0", "0%", false},
        {"FE 67 right 20 wrong 13 skipped", true, 67, 20, 13, 0, 100, "87", "67", "33", "67%", true},
        {"FE all correct", true, 100, 0, 0, 0, 100, "100", "100", "0", "100%", false},
        {"FE all skipped", true, 0, 0, 100, 0, 100, "0", "0", "100", "0%", true},
        {"FE empty exam", true, 0, 0, 0, 0, 0, "0", "0", "0", "0%", false},
        {"FE seen counts in N only", true, 10, 0, 0, 5, 15, "10", "10", "0", "66%", false},
    };
    for (const auto& t : cases) {
        const QMap<QString, int> totals{{"C", t.c}, {"I", t.i}, {"U", t.u}, {"S", t.s}};
        const ScoreSummaryView::Figures f = ScoreSummaryView::figures(totals, t.n, t.finalExam);
        EXPECT_EQ(f.answered, t.answered) << t.what;
        EXPECT_EQ(f.correct, t.correct) << t.what;
        EXPECT_EQ(f.incorrect, t.incorrect) << t.what;
        EXPECT_EQ(f.score, t.score) << t.what;
        EXPECT_EQ(f.reviewIncorrectEnabled, t.reviewIncorrect) << t.what;
    }
}

namespace {
// A multiple-choice study of the first chapter answered per pattern: 'c' right, 'w' wrong.
MCModel& studied(const QString& pattern)
{
    MCModel& m = MCModel::it();
    m.selectChapter(m.availableChapters().first().chapterId());
    m.beginStudy(Q::ALL);
    for (QChar c : pattern) {
        const QuestionData q = m.currentQuestion();
        int answer = q.solutionId();
        if (c == 'w') {
            for (const AnswerData& a : AnswerData::fetchByQuestionId(q.questionId()))
                if (a.answerId() != q.solutionId())
                    answer = a.answerId();
        }
        m.setSelectedAnswerId(answer);
        m.moveToNextQuestion();
    }
    return m;
}

QPointF centreOf(QWidget* w, QWidget* in)
{
    return QRectF(w->mapTo(in, QPoint(0, 0)), QSizeF(w->size())).center();
}
}  // namespace

// The figures of a real session over the picture: each centred in the white part of its box,
// in the controller's colour, at size 40 in the picture's own units; review incorrect enabled
// while something was answered wrongly; the portrait buttons in portrait, the landscape ones
// in landscape.
TEST(ScoreSummary, MultipleChoiceFiguresSitOnThePictureInTheEditionsColour)
{
    startSession("jrvosket");
    studied("ccw");
    ScreenTest::FakeController controller;
    controller.background = 0x8C1619;
    auto view = show<MCSummaryView>(controller, QSize(480, 800));
    EXPECT_EQ(view->toolbarState(), JRVSuiteToolbarStateIdentity::BLANK);
    const QString figures[] = {"3", "2", "1", "66%"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view->statLabel(i)->text(), figures[i]) << i;
    EXPECT_TRUE(view->reviewIncorrectEnabled());
    EXPECT_EQ(view->statsColor(), 0x8C1619);
    EXPECT_EQ(view->statsFontSize(), 40);
    EXPECT_EQ(view->originalSummaryWidth(), 800);
    EXPECT_DOUBLE_EQ(view->scale(), (480 - 40) / 480.0);
    EXPECT_TRUE(view->vertButtons()->isVisible());
    EXPECT_FALSE(view->horizButtons()->isVisible());

    // 480 x 800: the picture at 0.6, 480 square, from y 160.
    const double k = 0.6;
    const QPointF boxes[] = {{95, 215}, {415, 215}, {95, 465}, {415, 465}};
    for (int i = 0; i < 4; ++i) {
        const QPointF centre = centreOf(view->statLabel(i), view.get());
        EXPECT_NEAR(centre.x(), (boxes[i].x() + 145) * k, 1.5) << i;
        EXPECT_NEAR(centre.y(), 160 + (boxes[i].y() + 125) * k, 1.5) << i;
        EXPECT_EQ(view->statLabel(i)->font().pixelSize(), qRound(40 * k));
    }
    const QImage image = grab(*view, "summary-mc-portrait");
    const QRect figure(view->statLabel(0)->mapTo(view.get(), QPoint(0, 0)), view->statLabel(0)->size());
    EXPECT_GT(PixelProbe::countNear(image, QColor(0x8C1619), 40, figure), 20);
    // The buttons inside the screen and below the drawing.
    for (QWidget* b : view->vertButtons()->buttons()) {
        const QRect r(b->mapTo(view.get(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(view->rect().contains(r));
        EXPECT_GE(r.top(), 160 + 680 * k);
    }

    view->resize(800, 480);
    ScreenTest::pump(20);
    EXPECT_DOUBLE_EQ(view->scale(), (480 + 100) / 480.0);
    EXPECT_FALSE(view->vertButtons()->isVisible());
    EXPECT_TRUE(view->horizButtons()->isVisible());
    grab(*view, "summary-mc-landscape");
    view->resize(600, 600);
    ScreenTest::pump(20);
    EXPECT_TRUE(view->horizButtons()->isVisible());
    grab(*view, "summary-mc-square");
}

// The room the summary buttons can take: the largest rectangles that meet no part of the
// drawing (kept 3 clear), none inside another.
TEST(SummaryButtonSet, FreeRoomIsTheLargestRectanglesBesideTheDrawing)
{
    const QRectF room(0, 0, 100, 100);
    const struct {
        const char* what;
        QList<QRectF> drawing;
        QList<QRectF> free;
    } cases[] = {
        {"nothing drawn", {}, {room}},
        {"a block in the middle",
         {QRectF(40, 40, 20, 20)},
         {QRectF(0, 0, 37, 100), QRectF(63, 0, 37, 100), QRectF(0, 0, 100, 37), QRectF(0, 63, 100, 37)}},
        {"a band across the top", {QRectF(-10, -10, 120, 30)}, {QRectF(0, 23, 100, 77)}},
        {"a post on a bar",
         {QRectF(45, 0, 10, 50), QRectF(0, 50, 100, 10)},
         {QRectF(0, 0, 42, 47), QRectF(58, 0, 42, 47), QRectF(0, 63, 100, 37)}},
    };
    for (const auto& t : cases) {
        QList<QRectF> free = SummaryButtonSet::freeRects(room, t.drawing);
        EXPECT_EQ(free.size(), t.free.size()) << t.what;
        for (const QRectF& r : t.free)
            EXPECT_TRUE(free.contains(r))
                << t.what << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

// The buttons: the model first, then the command alone; Review incorrect starts at the first
// question answered wrongly.
TEST(ScoreSummary, ButtonsCallTheModelThenSubmit)
{
    startSession("jrvosket");
    MCModel& m = studied("cwc");
    ScreenTest::FakeController controller;
    auto view = show<MCSummaryView>(controller, QSize(480, 800));
    const auto tap = [&](const char* name) {
        auto* b = view->findChild<SkinnedButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        ScreenTest::pump(10);
    };
    EXPECT_EQ(view->findChild<SkinnedButton*>("btnReviewIncorrect")->text(),
              Resource::it().getString("button.reviewIncorrect"));
    EXPECT_EQ(view->findChild<SkinnedButton*>("btnQuitHoriz")->text(), Resource::it().getString("button.quit"));
    tap("btnReviewIncorrect");
    EXPECT_EQ(m.reviewType(), Q::INCORRECT);
    EXPECT_EQ(m.currentQuestionIndex(), 1);
    tap("btnReviewAll");
    EXPECT_EQ(m.reviewType(), Q::ALL);
    EXPECT_EQ(m.currentQuestionIndex(), 0);
    tap("btnQuit");
    tap("btnContinue");
    EXPECT_EQ(controller.log, (QStringList{"submit next review", "submit next review", "submit quit", "submit close"}));
    for (const ScreenTest::Submitted& s : controller.submitted) {
        EXPECT_EQ(s.navigator, nullptr);
        EXPECT_FALSE(s.info.isValid());
    }
}

// The final exam: skipped questions count as incorrect and the score is over every question;
// its one way out sends "close".
TEST(ScoreSummary, TheFinalExamCountsSkippedQuestionsAsIncorrect)
{
    startSession("jrvtemric");
    FEModel& m = FEModel::it();
    m.beginStudy(Q::ALL);
    const int n = m.sessionQuestionCount();
    ASSERT_GT(n, 2);
    m.setSelectedAnswerId(m.currentQuestion().solutionId());
    m.moveToNextQuestion();
    ScreenTest::FakeController controller;
    auto view = show<FESummaryView>(controller, QSize(480, 800));
    EXPECT_EQ(view->statLabel(0)->text(), "1");
    EXPECT_EQ(view->statLabel(1)->text(), "1");
    EXPECT_EQ(view->statLabel(2)->text(), QString::number(n - 1));
    EXPECT_EQ(view->statLabel(3)->text(), QString::number(100 / n) + "%");
    EXPECT_TRUE(view->reviewIncorrectEnabled());
    EXPECT_EQ(view->vertButtons()->buttons().size(), 3);
    auto* leave = view->findChild<SkinnedButton*>("btnLeave");
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->text(), Resource::it().getString("button.quit"));
    grab(*view, "summary-fe-portrait");
    QTest::mouseClick(leave, Qt::LeftButton);
    EXPECT_EQ(controller.log, QStringList{"submit close"});
}

// Review notes and flash cards: their picture and Quit and Continue in the set of the
// orientation, scaled by the shorter side; the layout logged where it is built; a square
// screen is landscape and review notes show their wide picture there.
TEST(PictureSummary, PictureButtonsAndTheLayoutsLogLine)
{
    startSession("jrvnalve");
    LogCapture log;
    ScreenTest::FakeController controller;
    auto rn = show<RNSummaryView>(controller, QSize(480, 800));
    EXPECT_TRUE(log.contains("NORMAL  [RNSummaryView:layoutComponents()] RNSummaryView"))
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(rn->toolbarState(), JRVSuiteToolbarStateIdentity::BLANK);
    EXPECT_TRUE(rn->summary()->isVisible());
    EXPECT_FALSE(rn->summaryHoriz()->isVisible());
    EXPECT_TRUE(rn->btnGrp()->isVisible());
    EXPECT_EQ(rn->quitBtn()->text(), Resource::it().getString("button.quit"));
    EXPECT_EQ(rn->continueBtnHoriz()->text(), Resource::it().getString("button.continue"));
    EXPECT_EQ(rn->quitBtn()->size(), QSize(200, 50));
    grab(*rn, "summary-rn-portrait");
    QTest::mouseClick(rn->continueBtn(), Qt::LeftButton);
    QTest::mouseClick(rn->quitBtn(), Qt::LeftButton);
    EXPECT_EQ(controller.log, (QStringList{"submit close", "submit quit"}));

    rn->resize(720, 720);
    ScreenTest::pump(20);
    EXPECT_TRUE(rn->summaryHoriz()->isVisible());
    EXPECT_FALSE(rn->summary()->isVisible());
    EXPECT_TRUE(rn->btnGrpHoriz()->isVisible());
    EXPECT_DOUBLE_EQ(rn->btnGrpHoriz()->scale(), 1.5);
    grab(*rn, "summary-rn-square");

    auto fc = show<FCSummaryView>(controller, QSize(800, 480));
    EXPECT_TRUE(log.contains("NORMAL  [FC:layoutComponents()] FCSummaryView"));
    EXPECT_EQ(fc->summaryHoriz()->artworkName(), "FC/Summary");
    EXPECT_TRUE(fc->summaryHoriz()->isVisible());
    grab(*fc, "summary-fc-landscape");
}
