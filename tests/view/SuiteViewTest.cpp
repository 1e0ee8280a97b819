/*
 * Drives SuiteView screens through pointer input, toolbar questions and resizing, then checks how
 * button faces are sized, tinted and drawn. The swipe tests install a hand-advanced clock through
 * setSwipeClock, so a gesture's duration comes from the steps a test writes and not from the
 * machine. Input enters either as mouse events sent to a shown window, which pass through Qt's own
 * dispatch to child widgets, or as direct pointerDown, pointerMove and pointerUp calls on a lone
 * screen. In the second case the test itself calls notifyAdded and notifyActivated first, because
 * no navigator holds the screen.
 */
#include "IdentityAliases.h"
#include "Resource.h"
#include "ScopedHook.h"
#include "gui/ScreenTestSupport.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/view/BlankView.h"
#include "view/ScaleModeIdentity.h"
#include "view/SwipeClock.h"
#include "view/SwipeTypeIdentity.h"
#include "view/ViewNavigator.h"
#include "view/animation/ViewTransition.h"
#include "view/skin/Artwork.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace ScreenTest;

namespace {
// Time stands still until a test adds to `now`, so the same steps give the same gesture on a slow
// machine.
class FakeClock : public SwipeClock {
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 0;
};

// A window with the main navigator between two 55-pixel strips, like the shell's column.
struct Window {
    QWidget window;
    ViewNavigator* nav;
    FakeController app;
    QStringList log;
    FakeClock clock;
    // Declared after `clock` because it takes its address. Members are destroyed in reverse order,
    // so the hook goes while the clock still exists.
    ScopedHook<decltype(&SuiteView::setSwipeClock), const SwipeClock*> swipeClock{&SuiteView::setSwipeClock, &clock};
    TestViewKey key{"Swiper"};
    RecordingScreen* screen = nullptr;
    QList<QString> gestures;

    Window()
    {
        window.resize(480, 800);
        nav = new ViewNavigator(&window);
        // The navigator covers window y 55 to 745 (55 + 690), so a point at y 780 is inside the
        // window but off the screen.
        nav->setGeometry(0, 55, 480, 690);
        // The screen is made by this factory when the view is pushed, not here. `screen` stays
        // null until then, which is why a test asserts it before use.
        ViewClass::bind(&key, [this](IInputSink* data) -> QObject* {
            screen = new RecordingScreen(data, "Swiper", &log, JRVSuiteToolbarStateIdentity::RN_STUDY);
            screen->swipes = true;
            screen->swiped = [this](const SwipeTypeIdentity* g) { gestures << g->name(); };
            auto* button = new QPushButton("takes the mouse", screen);
            button->setObjectName("child");
            // In screen coordinates; in the window the button spans x 100 to 380 and y 255 to 455.
            // A press at (300, 350) lands on it, one at (60, 100) misses it.
            button->setGeometry(100, 200, 280, 200);
            return screen;
        });
        window.show();
        nav->pushView(ViewClass::of(&key), &app);
        pump();
    }

    // Sends the event to the native window rather than to a widget, so Qt picks the child under
    // the point as it does for real input. The window handle exists once the window has been
    // shown. As Qt expects, a move names no button but reports the left one as held, and a release
    // reports none held.
    void mouse(QEvent::Type type, QPointF inWindow)
    {
        const QPointF global = QPointF(window.mapToGlobal(inWindow.toPoint()));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, inWindow, global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &e);
    }
    // A drag in steps of 10 ms, starting at `from`.
    void drag(QPointF from, QPointF by, int steps = 5)
    {
        mouse(QEvent::MouseButtonPress, from);
        // With five steps and `by` of (-100, 0) the moves land 20, 40, 60, 80 and 100 to the left.
        // The cast to double matters: integer division would give 0 for each step but the last.
        // The whole drag takes 60 ms, the last 10 of them at rest before the release.
        for (int i = 1; i <= steps; ++i) {
            clock.now += 10;
            mouse(QEvent::MouseMove, from + by * (double(i) / steps));
        }
        clock.now += 10;
        mouse(QEvent::MouseButtonRelease, from + by);
    }
};
}

TEST(SuiteView, SwipesReachTheScreenOverAChildThatTakesTheMouse)
{
    Window w;
    ASSERT_NE(w.screen, nullptr);
    auto* child = w.screen->findChild<QPushButton*>("child");
    int pressed = 0;
    QObject::connect(child, &QPushButton::pressed, [&] { ++pressed; });
    w.drag(QPointF(300, 350), QPointF(-100, 0));  // starts on the button
    EXPECT_EQ(w.gestures, QList<QString>({"left"}));
    EXPECT_EQ(pressed, 1);  // the button had its press as well

    // A zero offset still sends five moves, all to the starting point, and the gesture counts as a
    // tap.
    w.drag(QPointF(60, 100), QPointF(0, 0));  // beside the button
    EXPECT_EQ(w.gestures, QList<QString>({"left", "tap"}));
    // Too far for a tap and too short for a swipe: the handler is still called, with "none".
    w.drag(QPointF(60, 100), QPointF(20, 0));  // 20 units and stop
    EXPECT_EQ(w.gestures, QList<QString>({"left", "tap", "none"}));
}

TEST(SuiteView, ATouchThatLeavesTheScreenEndsThereAndTheReleaseDoesNothing)
{
    Window w;
    w.mouse(QEvent::MouseButtonPress, QPointF(240, 600));
    w.clock.now += 10;
    w.mouse(QEvent::MouseMove, QPointF(240, 700));
    w.clock.now += 10;
    w.mouse(QEvent::MouseMove, QPointF(240, 780));  // below the navigator: the screen is left
    // The gesture is judged on the move that leaves the screen, before any release, so the later
    // release must not report it a second time.
    EXPECT_EQ(w.gestures, QList<QString>({"down"}));
    EXPECT_FALSE(w.screen->touchInProgress());
    w.mouse(QEvent::MouseButtonRelease, QPointF(240, 790));
    EXPECT_EQ(w.gestures, QList<QString>({"down"}));

    // A release without a press does nothing; a screen being removed stops listening.
    w.mouse(QEvent::MouseButtonRelease, QPointF(240, 400));
    EXPECT_EQ(w.gestures.size(), 1);
    w.screen->notifyRemoving();
    w.drag(QPointF(300, 350), QPointF(-100, 0));
    EXPECT_EQ(w.gestures.size(), 1);
}

namespace {
// Both callbacks write to one list, so a test can see in which order they ran.
class DebugScreen : public SuiteView {
public:
    using SuiteView::SuiteView;
    bool supportSwipes() const override { return true; }
    int debugShown = 0;
    QStringList swipes;

protected:
    void showDebugInfo() override
    {
        ++debugShown;
        swipes << "debug";
    }
    void onSwipe(const SwipeTypeIdentity* g) override { swipes << g->name(); }
};
}

TEST(SuiteView, DebugGestureAndItsReset)
{
    FakeClock clock;
    ScopedHook swipeClock(&SuiteView::setSwipeClock, &clock);
    FakeController app;
    DebugScreen screen(&app);
    screen.resize(480, 690);
    screen.notifyAdded();
    screen.notifyActivated();
    // Plays one gesture over 20 ms from the middle of the 480 x 690 screen. Whatever is not up,
    // down or left ends where it began and so is a tap; a right swipe would need a branch of its
    // own.
    auto gesture = [&](const SwipeTypeIdentity* g) {
        const QPointF start(240, 345);
        QPointF end = start;
        if (g == SwipeTypeIdentity::UP)
            end += QPointF(0, -100);
        else if (g == SwipeTypeIdentity::DOWN)
            end += QPointF(0, 100);
        else if (g == SwipeTypeIdentity::LEFT)
            end += QPointF(-100, 0);
        screen.pointerDown(start);
        clock.now += 10;
        screen.pointerMove(end);
        clock.now += 10;
        screen.pointerUp(end);
    };
    for (const SwipeTypeIdentity* g : SuiteView::debugGesture())
        gesture(g);
    EXPECT_EQ(screen.debugShown, 1);
    // "debug" stands before "tap": the gesture that completes the sequence opens the debug
    // information first and is then still handed to onSwipe.
    EXPECT_EQ(screen.swipes, QStringList({"up", "up", "down", "down", "debug", "tap"}));
    EXPECT_EQ(screen.debugGesturePosition(), 0);

    // Four right, then a wrong one: back to 0, and that gesture does not count as a first one.
    gesture(Gesture::UP);
    gesture(Gesture::UP);
    gesture(Gesture::DOWN);
    gesture(Gesture::DOWN);
    // The fifth place wants a tap. This up takes the position from 4 to 0 rather than to 1,
    // although up is also the first gesture of the sequence; the next up is the one that counts.
    gesture(Gesture::UP);
    EXPECT_EQ(screen.debugGesturePosition(), 0);
    gesture(Gesture::UP);
    EXPECT_EQ(screen.debugGesturePosition(), 1);
    EXPECT_EQ(screen.debugShown, 1);
}

TEST(SuiteView, BaseAnswersOfTheToolbarQuestions)
{
    FakeController app;
    QStringList log;
    RecordingScreen screen(&app, "Base", &log, JRVSuiteToolbarStateIdentity::HELP);
    EXPECT_TRUE(screen.isOKToProcess(TS::HELP, B::CLOSE));
    // A press is accepted when the toolbar state passed in is the screen's own, here HELP.
    EXPECT_FALSE(screen.isOKToProcess(TS::SPLASH, B::CLOSE));
    EXPECT_TRUE(screen.isButtonVisible(B::CLOSE));
    EXPECT_TRUE(screen.isButtonEnabled(B::CLOSE));
    screen.setProcessingButton(true);
    EXPECT_FALSE(screen.isButtonEnabled(B::CLOSE));
    EXPECT_FALSE(screen.includeHiddenButtonInLayout(B::CLOSE));
    EXPECT_EQ(screen.navigatorToUse(nullptr, B::CLOSE), nullptr);
    EXPECT_EQ(screen.nextView(), nullptr);
    EXPECT_FALSE(screen.supportSwipes());
    EXPECT_EQ(screen.getLabelText("topLabel"), "Base");
    // Names other than "topLabel" are looked up under "toolbar."; a key without a text comes back
    // as the key itself.
    EXPECT_EQ(screen.getLabelText("noSuchLabel"), "toolbar.noSuchLabel");
    EXPECT_EQ(screen.getLabelText("lblGoodPile"), Resource::it().getString("toolbar.lblGoodPile"));

    // A screen without a toolbar state refuses every press and announces nothing.
    BlankView blank(&app);
    EXPECT_FALSE(blank.isOKToProcess(TS::SPLASH, B::START));
    EXPECT_FALSE(blank.isOKToProcess(nullptr, B::START));
    blank.notifyAdded();
    blank.notifyActivated();
    EXPECT_TRUE(app.events.isEmpty());
}

TEST(SuiteView, BlankViewShowsTheControllersBackgroundColour)
{
    FakeController app;
    app.background = 0x024984;
    ViewNavigator nav;
    nav.resize(100, 100);
    TestViewKey none("None");
    ViewClass::bind(&none, [](IInputSink* data) -> QObject* { return new BlankView(data); });
    nav.show();
    nav.pushView(ViewClass::of(&none), &app);
    pump();
    auto* blank = qobject_cast<BlankView*>(nav.activeScreen());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->backgroundColor(), 0x024984);
    EXPECT_EQ(blank->grab().toImage().pixelColor(50, 50), QColor(0x024984));
    // A change to or from it holds one pixel of that colour, not a picture of the screen; a
    // blank with something standing over it is pictured as any screen.
    EXPECT_EQ(ViewTransition::picture(blank).size(), QSize(1, 1));
    EXPECT_EQ(ViewTransition::picture(blank).pixelColor(0, 0), QColor(0x024984));
    // Any visible child is enough: plainColor() turns invalid and the picture is taken at full
    // size again.
    auto* over = new QWidget(blank);
    over->show();
    EXPECT_FALSE(blank->plainColor().isValid());
    EXPECT_EQ(ViewTransition::picture(blank).size(), blank->size());
}

namespace {
class AspectScreen : public SuiteView {
public:
    using SuiteView::SuiteView;
    QWidget* portrait = nullptr;
    QWidget* landscape = nullptr;
    int builds = 0;
    int rotations = 0;

protected:
    void onHasRotated() override { ++rotations; }
    // Fills _aspectsLayout with two ranges of width divided by height: 0 to 1 shows the portrait
    // artwork, 1 to 6 the landscape one. 480 x 690 gives 0.70 and 800 x 480 gives 1.67, while 1260
    // x 200 gives 6.3, which lies in neither range, so both are hidden.
    void layoutComponents() override
    {
        ++builds;
        portrait = new Artwork("Buttons/YellowButton", this);
        landscape = new Artwork("Buttons/YellowCheckButton", this);
        ViewAspect p(0, 1), l(1, 6);
        p.uiLayoutList() << UILayout(portrait, ScaleModeIdentity::FIT_WIDTH, LayoutAlignment{0.5, 0.5, 0.5, 0.5});
        l.uiLayoutList() << UILayout(landscape, ScaleModeIdentity::FIT_HEIGHT, LayoutAlignment{0.5, 0.5, 0.5, 0.5});
        _aspectsLayout = {p, l};
    }
};
}

TEST(SuiteView, ResizeLaysTheScreenOutByAspect)
{
    FakeController app;
    AspectScreen screen(&app);
    screen.show();
    screen.resize(480, 690);
    pump();
    ASSERT_NE(screen.portrait, nullptr);
    EXPECT_EQ(screen.builds, 1);
    EXPECT_FALSE(screen.portrait->isHidden());
    EXPECT_TRUE(screen.landscape->isHidden());
    // The scale is 480 / 200 = 2.4, so the height is 80 * 2.4 = 192, and centring puts the top at
    // (690 - 192) / 2 = 249.
    EXPECT_EQ(screen.portrait->geometry(), QRect(0, 249, 480, 192));  // 200 x 80 fit to the width
    screen.resize(800, 480);
    pump();
    EXPECT_TRUE(screen.portrait->isHidden());
    EXPECT_FALSE(screen.landscape->isHidden());
    // The scale is 480 / 80 = 6, so the width is 70 * 6 = 420, and centring puts the left edge at
    // (800 - 420) / 2 = 190.
    EXPECT_EQ(screen.landscape->geometry(), QRect(190, 0, 420, 480));  // 70 x 80 fit to the height
    screen.resize(1260, 200);
    pump();
    EXPECT_TRUE(screen.portrait->isHidden());
    EXPECT_TRUE(screen.landscape->isHidden());
    // The components are built once; later sizes just choose and place what is already there.
    EXPECT_EQ(screen.builds, 1);
    EXPECT_GE(screen.rotations, 3);
}

TEST(ButtonSkins, YellowFacesAndTheirTint)
{
    for (const char* name : {"Buttons/YellowButton", "Buttons/LtYellowButton"})
        EXPECT_EQ(Artwork(name).naturalSize(), QSizeF(200, 80)) << name;
    for (const char* name : {"Buttons/YellowCheckButton", "Buttons/LtYellowCheckButton", "Buttons/YellowXButton",
                             "Buttons/LtYellowXButton"})
        EXPECT_EQ(Artwork(name).naturalSize(), QSizeF(70, 80)) << name;

    SkinnedButton button;
    button.resize(200, 85);
    EXPECT_EQ(button.skin(), nullptr);
    button.setSkin(YellowButtonSkin::instance());
    EXPECT_EQ(YellowButtonSkin::instance()->labelColor, QColor(0x002B4E));
    EXPECT_EQ(button.currentFace(), "Buttons/YellowButton");
    button.setDown(true);
    EXPECT_EQ(button.currentFace(), "Buttons/LtYellowButton");
    button.setDown(false);

    const QPoint middle(100, 60);
    const QColor own = button.faceImage("Buttons/YellowButton", button.size()).pixelColor(middle);
    button.setChromeColor(QColor(0x6E6E6E));  // half of 0xDD
    const QColor tinted = button.faceImage("Buttons/YellowButton", button.size()).pixelColor(middle);
    // Each channel is scaled by chrome / 0xDD: a red of 200 becomes 200 * 110 / 221 = 99. The
    // tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(tinted.red(), own.red() * 0x6E / 0xDD, 2);
    EXPECT_NEAR(tinted.green(), own.green() * 0x6E / 0xDD, 2);
    // At 0xDD the factor is 1, so the untinted pixel must come back exactly, not the tinted one
    // scaled again.
    button.setChromeColor(QColor(0xDDDDDD));
    EXPECT_EQ(button.faceImage("Buttons/YellowButton", button.size()).pixelColor(middle), own);
    // The down face, not shown while the tint changed, is not left tinted either.
    const QColor down = button.faceImage("Buttons/LtYellowButton", button.size()).pixelColor(middle);
    EXPECT_GT(down.lightness(), own.lightness());
}

// A button puts its face together from one picture at its height, whatever its width: on
// screen it looks as the whole face drawn at its size, for buttons narrower and wider than
// the face's own proportions, tinted or not.
TEST(ButtonSkins, AFaceOfAnyWidthLooksAsItsWholePicture)
{
    SkinnedButton button;
    button.setSkin(YellowButtonSkin::instance());
    for (const QColor chrome : {QColor(SkinnedButton::NEUTRAL_CHROME), QColor(0x6E6E6E)})
        for (const int width : {57, 150, 212, 320}) {
            SCOPED_TRACE(width);
            button.setChromeColor(chrome);
            button.resize(width, 85);
            QImage shown(button.size(), QImage::Format_ARGB32_Premultiplied), expected = shown;
            // A new QImage holds undefined pixels. Both get the same opaque ground, so transparent
            // parts of the face compare equal.
            shown.fill(Qt::white);
            expected.fill(Qt::white);
            // Passing DrawChildren alone leaves out the window background, which would otherwise
            // be painted over the white.
            button.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            // The temporary painter ends with this statement, so drawing is finished before the
            // images are compared.
            QPainter(&expected).drawImage(0, 0, button.faceImage(button.currentFace(), button.size()));
            EXPECT_EQ(shown, expected);
        }
}
