// The shell's bottom buttons stand out of their toolbar over the screen above it. What a
// person must read or reach there stays clear of them: a study page's text and its chapter
// and page lines, the instructions, the last chapter row once the list is scrolled to its
// end, the help text; at the design size, turned, and on a small phone.
#include "IdentityAliases.h"
#include "gui/FastAnimationClock.h"
#include "gui/LiveApp.h"
#include "gui/StudyEntry.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/view/ChapterView.h"
#include "suite/view/HelpView.h"
#include "suite/view/StudyPageView.h"
#include "view/TvxTextField.h"
#include "view/skin/SkinnedButton.h"

#include <QListView>
#include <QScrollBar>

namespace {
class ToolbarCover : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override
    {
        live.start(QStringLiteral("jrvosket"), GetParam());
        ASSERT_TRUE(live.waitFor("MCSplashView", TS::SPLASH));
    }

    // The top of the highest bottom-toolbar button shown, in window coordinates.
    int buttonsTop() const
    {
        int top = live.app->height();
        for (SkinnedButton* b : live.app->findChildren<SkinnedButton*>()) {
            if (!b->isVisible() || live.app->viewNavigator()->isAncestorOf(b))
                continue;
            const QRect r(b->mapTo(live.app.get(), QPoint(0, 0)), b->size());
            if (r.center().y() > live.app->height() / 2)
                top = std::min(top, r.top());
        }
        EXPECT_LT(top, live.app->height()) << "no bottom button shows";
        return top;
    }

    // Where the widget's bottom edge lies in the window.
    int bottomOf(const QWidget* w) const { return w->mapTo(live.app.get(), QPoint(0, w->height())).y(); }

    void expectClear(const QWidget* w, const char* what)
    {
        ASSERT_TRUE(w->isVisible()) << what;
        EXPECT_LE(bottomOf(w), buttonsTop()) << what << " at " << GetParam().width() << "x" << GetParam().height();
    }

    FastAnimationClock clock;
    LiveApp live;
};
}  // namespace

TEST_P(ToolbarCover, StudyPagesEndAboveTheRaisedButtons)
{
    enterStudy(live, "MC");
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_ANSWER_REVIEW));
    expectClear(live.page<StudyPageView>()->instructionsText(), "the instructions");
    live.tap("btnMCReviewNext");
    ASSERT_TRUE(live.waitForPage("MCQuestionView", TS::MC_QUESTION));
    auto* card = live.page<StudyPageView>();
    expectClear(card->pageText(), "the question");
    expectClear(card->chapterLabel(), "the chapter line");
    expectClear(card->pageLabel(), "the page line");
    // The face itself runs on under the buttons, as the toolbar's gaps show.
    EXPECT_GT(bottomOf(card), buttonsTop());
}

TEST_P(ToolbarCover, TheLastChapterAndTheHelpTextComeUpClearOfThem)
{
    live.tap("btnSplashStart");
    ASSERT_TRUE(live.waitFor("MCChapterView", TS::CHAPTERS));
    QListView* list = live.settled<ChapterView>("MCChapterView")->chapterList();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    ScreenTest::pump(20);
    const QModelIndex last = list->model()->index(list->model()->rowCount() - 1, 0);
    const int lastBottom = list->viewport()->mapTo(live.app.get(), list->visualRect(last).bottomLeft()).y() + 1;
    EXPECT_LE(lastBottom, buttonsTop());
    live.save(QStringLiteral("cover-chapters-%1x%2").arg(GetParam().width()).arg(GetParam().height()));
    // Laying the rows out again (as a paint does) keeps the list where it was scrolled.
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());

    live.tap("btnChapterClose");
    ASSERT_TRUE(live.waitFor("MCSplashView", TS::SPLASH));
    live.tap("btnSplashHelp");
    ASSERT_TRUE(live.waitFor("MCHelpView", TS::HELP));
    expectClear(live.settled<HelpView>("MCHelpView")->helpTextField(), "the help text");
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ToolbarCover, ::testing::Values(QSize(480, 800), QSize(800, 480), QSize(320, 480)), [](const auto& info) {
        return QStringLiteral("W%1xH%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });
