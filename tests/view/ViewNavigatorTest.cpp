#include "view/ViewNavigator.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "LogCapture.h"
#include "ScopedHook.h"
#include "gui/ScreenTestSupport.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "view/ErrorBoundary.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ScreenTest;

namespace {
// The view classes are made from the addresses of these keys, so each test declares its Keys ahead
// of the navigator and they outlive it.
struct Keys {
    TestViewKey a{"A"}, b{"B"}, outer{"Outer"}, page1{"Page1"}, page2{"Page2"};
};

// A transition runner that holds every transition until the test lets it end.
struct HeldTransitions {
    QList<std::function<void()>> waiting;
    // The runner is static and serves every navigator, so the one found here is kept for the
    // destructor to put back.
    HeldTransitions()
    {
        replaced = ViewNavigator::setTransitionRunner(
            [this](ViewTransition*, QWidget*, QWidget*, QWidget*, std::function<void()> done) {
                // The callback is stored and not called. Until a test calls it, the navigator
                // stays in the middle of the change, with the new screen added but not activated.
                waiting.append(std::move(done));
                return true;
            });
    }
    // The installed lambda points to this object and must be gone before the object is.
    ~HeldTransitions() { ViewNavigator::setTransitionRunner(std::move(replaced)); }
    ViewNavigator::TransitionRunner replaced;
    void endAll()
    {
        // The list is emptied before the callbacks run, so a transition started by one of them
        // joins the new list and does not alter the one being walked.
        const auto list = std::exchange(waiting, {});
        for (const auto& done : list)
            done();
    }
};

ViewTransition* someTransition()
{
    // Never dereferenced by the navigator: the runner decides what it means.
    return reinterpret_cast<ViewTransition*>(quintptr(0x1));
}
}

TEST(ViewNavigator, PushOnlySchedulesAndBuildsOnALaterTurn)
{
    Keys k;
    QStringList log;
    FakeController app;
    ViewNavigator nav;
    nav.resize(480, 690);
    const ViewClass* a = recordingClass(&k.a, &log, JRVSuiteToolbarStateIdentity::SPLASH);

    nav.pushView(a, &app);
    EXPECT_EQ(nav.viewCount(), 1);
    // The count and the class already describe the stack as scheduled, while activeScreen()
    // describes what has been built, which is nothing yet.
    EXPECT_EQ(nav.activeViewClass(), a);
    EXPECT_EQ(nav.activeScreen(), nullptr);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(nav.isChanging());

    pump();
    ASSERT_NE(nav.activeScreen(), nullptr);
    EXPECT_EQ(log, QStringList({"A.onWillAppear", "A.onHasAppeared"}));
    EXPECT_EQ(app.log, QStringList({"changeToolbar splash"}));
    EXPECT_EQ(nav.activeScreen()->geometry(), nav.rect());
    EXPECT_EQ(nav.activeScreen()->data(), &app);
    EXPECT_EQ(nav.activeScreen()->viewClass(), a);
    EXPECT_FALSE(nav.isChanging());
}

TEST(ViewNavigator, ReplaceRunsTheHooksInOrderAndDropsTheOutgoingScreenLater)
{
    Keys k;
    QStringList log;
    FakeController app;
    ViewNavigator nav;
    const ViewClass* a = recordingClass(&k.a, &log);
    const ViewClass* b = recordingClass(&k.b, &log);
    nav.pushView(a, &app);
    pump();
    // A QPointer turns null when its screen is destroyed, which is how the deletion is checked
    // below.
    QPointer<SuiteView> first = nav.activeScreen();
    log.clear();

    nav.replaceView(b, &app);
    EXPECT_EQ(nav.viewCount(), 1);
    EXPECT_EQ(nav.activeViewClass(), b);
    EXPECT_EQ(nav.activeScreen(), first.data());  // still the old one until the change is carried out
    pump();
    // The incoming screen is prepared before the outgoing one is told that it has gone, so the two
    // pairs of hooks interleave.
    EXPECT_EQ(log, QStringList({"A.onWillDisappear", "B.onWillAppear", "A.onHasDisappeared", "B.onHasAppeared"}));
    EXPECT_TRUE(first.isNull());  // deleteLater
    EXPECT_EQ(static_cast<RecordingScreen*>(nav.activeScreen())->name(), "B");

    // Hooks run at most once, and after deactivation nothing reaches the screen.
    SuiteView* second = nav.activeScreen();
    second->notifyActivated();
    second->notifyAdded();
    second->notifyDeactivated();
    second->notifyDeactivated();
    second->notifyActivated();
    second->notifyRemoving();
    // Of the six calls only the first notifyDeactivated adds a line; notifyRemoving comes too late
    // to give B an onWillDisappear.
    EXPECT_EQ(log, QStringList({"A.onWillDisappear", "B.onWillAppear", "A.onHasDisappeared", "B.onHasAppeared",
                                "B.onHasDisappeared"}));
}

TEST(ViewNavigator, PushAndPopWithAndWithoutTransition)
{
    Keys k;
    QStringList log;
    FakeController app;
    // Declared before the navigator and so destroyed after it: the runner stays in place for as
    // long as the navigator lives.
    HeldTransitions held;
    ViewNavigator nav;
    const ViewClass* a = recordingClass(&k.a, &log);
    const ViewClass* b = recordingClass(&k.b, &log);
    nav.pushView(a, &app);
    pump();
    log.clear();

    nav.pushView(b, &app, someTransition());
    pump();
    // Added before the transition, activated only when it has ended.
    EXPECT_EQ(log, QStringList({"A.onWillDisappear", "B.onWillAppear"}));
    // The first push had no transition and went straight through, so just the second one waits
    // here.
    ASSERT_EQ(held.waiting.size(), 1);
    bool ended = false;
    QObject::connect(&nav, &ViewNavigator::transitionEnded, [&] { ended = true; });
    held.endAll();
    EXPECT_TRUE(ended);
    EXPECT_EQ(log, QStringList({"A.onWillDisappear", "B.onWillAppear", "A.onHasDisappeared", "B.onHasAppeared"}));
    // A push keeps the covered screen, so the pop below shows A again without building it anew.
    EXPECT_EQ(nav.screens().size(), 2);

    log.clear();
    nav.popView();
    EXPECT_EQ(nav.viewCount(), 1);
    EXPECT_EQ(nav.activeViewClass(), a);
    pump();
    EXPECT_EQ(log, QStringList({"B.onWillDisappear", "B.onHasDisappeared"}));  // A has appeared once already
    EXPECT_EQ(static_cast<RecordingScreen*>(nav.activeScreen())->name(), "A");
    EXPECT_FALSE(nav.activeScreen()->isHidden());

    nav.popView();  // the last one
    nav.popView();  // nothing left: nothing happens
    pump();
    EXPECT_EQ(nav.viewCount(), 0);
    EXPECT_EQ(nav.activeScreen(), nullptr);
}

TEST(ViewNavigator, PageOfAnInnerNavigatorAppearsOnlyOnceTheOuterScreenIsActive)
{
    Keys k;
    QStringList log;
    FakeController app;
    HeldTransitions held;
    ViewNavigator main;
    main.resize(480, 690);
    const ViewClass* page1 = recordingClass(&k.page1, &log, JRVSuiteToolbarStateIdentity::RN_STUDY);
    const ViewClass* page2 = recordingClass(&k.page2, &log, JRVSuiteToolbarStateIdentity::RN_STUDY);
    ViewNavigator* inner = nullptr;
    // The outer screen has no toolbar state of its own and creates the inner navigator from within
    // its onWillAppear, so the page is scheduled while the outer change is still under way.
    const ViewClass* outer = recordingClass(&k.outer, &log, nullptr, [&](RecordingScreen* s) {
        s->willAppear = [&, page1](RecordingScreen* self) {
            inner = new ViewNavigator(self);
            inner->pushView(page1, self->data());
        };
    });

    main.pushView(outer, &app, someTransition());
    pump();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->hostScreen(), main.activeScreen());
    EXPECT_FALSE(inner->isLive());
    // The page is built but waits for its outer screen.
    EXPECT_EQ(log, QStringList({"Outer.onWillAppear", "Page1.onWillAppear"}));
    EXPECT_TRUE(app.log.isEmpty());

    // Ending the single held transition activates the outer screen, and that in turn lets the
    // waiting page appear.
    held.endAll();
    EXPECT_EQ(log,
              QStringList({"Outer.onWillAppear", "Page1.onWillAppear", "Outer.onHasAppeared", "Page1.onHasAppeared"}));
    EXPECT_EQ(app.log, QStringList({"changeToolbar rnStudy"}));  // the outer screen announces nothing

    // A change inside the inner navigator leaves the outer screen in place.
    log.clear();
    QPointer<SuiteView> outerScreen = main.activeScreen();
    inner->replaceView(page2, &app);
    pump();
    EXPECT_EQ(log, QStringList({"Page1.onWillDisappear", "Page2.onWillAppear", "Page1.onHasDisappeared",
                                "Page2.onHasAppeared"}));
    EXPECT_EQ(main.activeScreen(), outerScreen.data());

    // The outer screen leaving takes its page with it.
    log.clear();
    main.popView();
    pump();
    // At both stages the outer screen's hook runs before that of its page, the same order as on
    // appearing.
    EXPECT_EQ(log, QStringList({"Outer.onWillDisappear", "Page2.onWillDisappear", "Outer.onHasDisappeared",
                                "Page2.onHasDisappeared"}));
    EXPECT_TRUE(outerScreen.isNull());
}

// A screen coming in with a transition was pictured before its page had been built and before
// the shell had given it the room of its toolbars: the transition showed an empty background,
// and the screen jumped once its toolbars came. Now the runner finds the page in place and the
// room settled, and the leaving screen where it stood in the window.
TEST(ViewNavigator, TheArrivingScreenIsReadyInItsRoomBeforeItsPictureIsTaken)
{
    Keys k;
    QStringList log;
    FakeController app;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(&window);
    bar->setFixedHeight(55);
    auto* main = new ViewNavigator(&window);
    column->addWidget(bar);
    column->addWidget(main, 1);
    window.resize(480, 800);
    window.show();
    pump();

    const ViewClass* a = recordingClass(&k.a, &log, JRVSuiteToolbarStateIdentity::SPLASH);
    const ViewClass* page1 = recordingClass(&k.page1, &log, JRVSuiteToolbarStateIdentity::RN_STUDY);
    ViewNavigator* inner = nullptr;
    const ViewClass* outer = recordingClass(&k.outer, &log, nullptr, [&](RecordingScreen* s) {
        inner = new ViewNavigator(s);
        inner->pushView(page1, s->data());
    });
    main->pushView(a, &app);
    pump();
    ASSERT_NE(main->activeScreen(), nullptr);

    // The shell's part: the arriving screen's set has no bar, so the navigator grows.
    const JRVSuiteToolbarStateIdentity* announced = nullptr;
    QObject::connect(main, &ViewNavigator::screenArriving, main, [&](SuiteView* screen) {
        announced = screen->arrivingToolbarState();
        bar->hide();
        column->activate();
    });
    struct Seen {
        bool called = false;
        QPoint outgoingInWindow;
        QSize outgoingSize, incomingSize;
        bool pageShown = false;
    } seen;
    ViewNavigator::TransitionRunner replaced = ViewNavigator::setTransitionRunner(
        [&](ViewTransition*, QWidget* area, QWidget* outgoing, QWidget* incoming, std::function<void()> done) {
            seen.called = true;
            seen.outgoingInWindow = outgoing->mapTo(&window, QPoint());
            seen.outgoingSize = outgoing->size();
            seen.incomingSize = incoming->size();
            if (SuiteView* page = inner ? inner->activeScreen() : nullptr)
                seen.pageShown = page->isVisible();
            EXPECT_EQ(area, main);
            QTimer::singleShot(0, main, done);
            return true;
        });
    main->replaceView(outer, &app, someTransition());
    pump(20);
    ViewNavigator::setTransitionRunner(std::move(replaced));

    ASSERT_TRUE(seen.called);
    EXPECT_EQ(announced, JRVSuiteToolbarStateIdentity::RN_STUDY);  // the page's, the outer has none
    EXPECT_TRUE(seen.pageShown);
    EXPECT_EQ(seen.incomingSize, QSize(480, 800));
    EXPECT_EQ(seen.outgoingInWindow, QPoint(0, 55));
    EXPECT_EQ(seen.outgoingSize, QSize(480, 745));
    // The page appears with its outer screen, once the change has ended.
    EXPECT_EQ(log.filter("Appeared"), QStringList({"A.onHasAppeared", "Outer.onHasAppeared", "Page1.onHasAppeared"}));
}

TEST(ViewNavigator, AnErrorInAHookIsCaughtLoggedAndShownAndTheScreenGoesOn)
{
    Keys k;
    QStringList log;
    QStringList shown;
    LogCapture capture;
    ScopedHook presenter(&ErrorBoundary::setPresenter,
                         [&](const QString& message, const QString& where) { shown << where + " " + message; });
    FakeController app;
    ViewNavigator nav;
    const ViewClass* a = recordingClass(&k.a, &log, JRVSuiteToolbarStateIdentity::SPLASH, [](RecordingScreen* s) {
        s->willAppear = [](RecordingScreen*) {
            throw AppError("Model:load", AppErrorIdentity::MISSING_QUESTION_ENTRY, {"ID: 7"});
        };
    });
    nav.pushView(a, &app);
    pump();
    EXPECT_EQ(log, QStringList({"A.onWillAppear", "A.onHasAppeared"}));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Model:load ")) << shown[0].toStdString();
    EXPECT_TRUE(capture.contains("[RecordingScreen:onWillAppear]"));
    EXPECT_TRUE(capture.contains("raised in Model:load"));

    // A class without a factory gives no screen and an error line, and nothing crashes.
    TestViewKey unbound("Unbound");
    nav.replaceView(ViewClass::of(&unbound), &app);
    pump();
    EXPECT_EQ(nav.activeScreen(), nullptr);
    EXPECT_TRUE(capture.contains("No screen could be made for the class Unbound"));
}
