// Drags on the study screens in the real window, with the window's own mouse events: a drag
// begun anywhere on the screen (the chapter and page lines, the margins, a card's header)
// scrolls the page's text until the release; one begun on the text ends where it leaves it.
#include "IdentityAliases.h"
#include "gui/FastAnimationClock.h"
#include "gui/LiveApp.h"
#include "gui/StudyEntry.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/view/FCFaceView.h"
#include "suite/view/StudyPageView.h"
#include "view/TvxTextField.h"
#include "view/skin/Artwork.h"

#include <QMouseEvent>
#include <QWindow>

namespace {

StudyPageView* page(const LiveApp& live)
{
    return live.page<StudyPageView>();
}

void mouse(const LiveApp& live, QEvent::Type type, const QPoint& inWindow)
{
    QWidget* window = live.app.get();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(inWindow), QPointF(window->mapToGlobal(inWindow)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &e);
}

// A finger pressed at the point, moved by dy in steps, and lifted.
void drag(const LiveApp& live, const QPoint& from, int dy)
{
    mouse(live, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 4; ++i)
        mouse(live, QEvent::MouseMove, from + QPoint(0, dy * i / 4));
    mouse(live, QEvent::MouseButtonRelease, from + QPoint(0, dy));
    ScreenTest::pump(20);
}

// The centre of a part of the page, in window coordinates.
QPoint centreOf(const LiveApp& live, const QWidget* part)
{
    return part->mapTo(live.app.get(), part->rect().center());
}

// From each starting point an upward drag scrolls the text with the finger, a downward one
// back.
void expectDragsScroll(const LiveApp& live, const std::initializer_list<std::pair<const char*, QPoint>>& starts)
{
    TvxTextField* text = page(live)->pageText();
    const int step = std::min(40, int(text->contentHeight() - text->height()) / 2);
    ASSERT_GE(step, 10);
    for (const auto& [where, from] : starts) {
        SCOPED_TRACE(where);
        ASSERT_FALSE(text->geometry().contains(text->parentWidget()->mapFrom(live.app.get(), from)));
        const qreal before = text->scrollPosition();
        drag(live, from, -step);
        EXPECT_EQ(text->scrollPosition(), before + step);
        drag(live, from, step);
        EXPECT_EQ(text->scrollPosition(), before);
    }
}

}  // namespace

TEST(StudyDrag, ADragFromTheLinesOrTheMarginsScrollsTheNote)
{
    FastAnimationClock clock;
    LiveApp live;
    live.start(QStringLiteral("jrvnalve"), QSize(320, 480));
    AppModel::it().saveAppSetting(Setting::RN_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    enterStudy(live, "RN");
    ASSERT_TRUE(live.waitForPage("RNOddNoteView", TS::RN_STUDY));
    // On to a note longer than its field.
    for (int i = 0; i < 4 && !page(live)->scrollArrow()->isVisible(); ++i) {
        live.tap("RN_btnNext");
        ASSERT_TRUE(
            ScreenTest::pumpUntil([&] { return page(live) && page(live)->isActiveScreen() && live.idle(); }, 5000));
        ScreenTest::pump(30);
    }
    ASSERT_TRUE(page(live)->scrollArrow()->isVisible());
    // Three points off the text a drag does not start on the field's own: above the note, and the
    // right-hand margin.
    TvxTextField* text = page(live)->pageText();
    const QPoint textTopRight = text->mapTo(live.app.get(), QPoint(text->width(), 0));
    expectDragsScroll(live, {{"chapter line", centreOf(live, page(live)->chapterLabel())},
                             {"page line", centreOf(live, page(live)->pageLabel())},
                             {"margin", textTopRight + QPoint(4, text->height() / 2)}});

    // Begun on the text, a drag ends where it leaves the text, as before.
    const QPoint onText = centreOf(live, text);
    const qreal before = text->scrollPosition();
    mouse(live, QEvent::MouseButtonPress, onText);
    mouse(live, QEvent::MouseMove, onText - QPoint(0, 20));
    mouse(live, QEvent::MouseMove, QPoint(onText.x(), textTopRight.y() - 5));
    mouse(live, QEvent::MouseMove, QPoint(onText.x(), textTopRight.y() - 60));
    mouse(live, QEvent::MouseButtonRelease, QPoint(onText.x(), textTopRight.y() - 60));
    EXPECT_EQ(text->scrollPosition(), before + 20);
}

TEST(StudyDrag, ADragFromTheCardsHeaderScrollsTheFlashCard)
{
    FastAnimationClock clock;
    LiveApp live;
    live.start(QStringLiteral("jrvbresk"), QSize(320, 480));
    AppModel::it().saveAppSetting(Setting::FC_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    AppModel::it().saveAppSetting(Setting::FONT_SIZE, QStringLiteral("XX-Large"));
    enterStudy(live, "FC");
    ASSERT_TRUE(live.waitForPage("FCQuestionView", TS::SA_QUESTION));
    auto* face = live.page<FCFaceView>();
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->scrollArrow()->isVisible());
    expectDragsScroll(live, {{"card header", centreOf(live, face->cardHeader())},
                             {"chapter line", centreOf(live, face->chapterLabel())}});
}
