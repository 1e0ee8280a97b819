/*
 * Runs the standard animation drivers against a real ViewNavigator and checks the protocol around
 * a screen change: animate() accepts or declines, the change is applied later from the event loop,
 * animationComplete is emitted, and then an automatic command is submitted to the app. Each test
 * builds a Stage, whose run() starts a driver and pumps events until that command arrives. The
 * drivers reach the app and the navigators through static pointers on Animation, so these must be
 * set before a run and cleared before their targets die. Screens and app write to one log, which
 * lets the tests compare their order.
 */
#include "IdentityAliases.h"
#include "controller/StandardAnimationIdentity.h"
#include "gui/FastAnimationClock.h"
#include "gui/ScreenTestSupport.h"
#include "view/ViewNavigator.h"
#include "view/animation/NavigatorAnimation.h"
#include "view/animation/StandardAnimations.h"

#include <QElapsedTimer>
#include <QPointer>
#include <gtest/gtest.h>

using namespace ScreenTest;

namespace {
struct Stage {
    FastAnimationClock clock;  // the transitions' real durations, in a twentieth of the time
    QStringList log;
    FakeController app;
    ViewNavigator main;
    TestViewKey kA{"A"}, kB{"B"}, kX{"X"};
    const ViewClass* a;
    const ViewClass* b;
    const ViewClass* x;
    // The hash holds plain pointers owned by this Stage; the destructor deletes them.
    QHash<const AnimationIdentity*, Animation*> drivers = StandardAnimations::create();

    Stage()
    {
        main.resize(480, 690);
        a = recordingClass(&kA, &log);
        b = recordingClass(&kB, &log);
        x = recordingClass(&kX, &log);
        Animation::setMainApp(&app);
        Animation::setNavigator(&main);
        Animation::setInnerNavigator(nullptr);
        // Logging the command beside the screens' own callbacks shows whether the input came after
        // the last of them. The lambda keeps this, so a Stage must not be copied or moved.
        app.onSubmit = [this](const CommandIdentity*) { log << "submit"; };
    }
    // The body runs before the members are destroyed, so the static pointers are cleared while app
    // and main still exist, and no driver is left with a dangling target.
    ~Stage()
    {
        Animation::setMainApp(nullptr);
        Animation::setNavigator(nullptr);
        Animation::setInnerNavigator(nullptr);
        qDeleteAll(drivers);
    }
    // Empty when the navigator has no active screen or when that screen is not a RecordingScreen.
    QString activeName() const
    {
        auto* s = qobject_cast<RecordingScreen*>(main.activeScreen());
        return s ? s->name() : QString();
    }
    // Runs one change to its end; returns the automatic input it submitted.
    QString run(Animation* driver, const ViewClass* deeper, const ViewClass* shallower, bool forward)
    {
        // Without this, a command left from an earlier run would end the wait below at once.
        app.submitted.clear();
        if (!driver->animate(deeper, shallower, forward))
            return "declined";
        // The end comes from the event loop, so it has to be pumped; giving up is reported as
        // text, which then fails the caller's comparison of names.
        if (!pumpUntil([&] { return !app.submitted.isEmpty(); }))
            return "no end";
        return app.submitted.last().command->name();
    }
};
}

TEST(AnimationDrivers, EveryKeyRunsTheProtocolForwardAndBackward)
{
    Stage stage;
    ASSERT_EQ(stage.drivers.size(), 14);
    // The first argument is the deeper screen and the second the shallower one: forward goes from
    // shallower to deeper, backward the other way. Here nothing is shallower, so A simply becomes
    // the first screen.
    ASSERT_EQ(stage.run(stage.drivers.value(Anim::NONE), stage.a, nullptr, true), "<auto>");
    ASSERT_EQ(stage.activeName(), "A");

    for (const StandardAnimationIdentity* key : Anim::all()) {
        Animation* driver = stage.drivers.value(key);
        ASSERT_NE(driver, nullptr) << key->name().toStdString();
        const std::string name = key->name().toStdString();

        // Forward: A goes, B comes.
        stage.app.submitted.clear();
        int completes = 0;
        bool completeBeforeInput = false;
        // The slot refers to locals of this loop pass, so it must be disconnected before they go
        // out of scope.
        auto c = QObject::connect(driver, &Animation::animationComplete, [&] {
            ++completes;
            // Samples the list at the moment of the signal: still empty means the completion was
            // announced before the automatic input was submitted.
            completeBeforeInput = stage.app.submitted.isEmpty();
        });
        ASSERT_TRUE(driver->animate(stage.b, stage.a, true)) << name;
        EXPECT_TRUE(driver->isAnimating()) << name;
        EXPECT_FALSE(driver->animate(stage.b, stage.a, true)) << name << ": refused while running";
        EXPECT_TRUE(stage.app.submitted.isEmpty()) << name << ": never ends inside animate";
        EXPECT_EQ(stage.activeName(), "A") << name << ": the change is only scheduled";
        ASSERT_TRUE(pumpUntil([&] { return !stage.app.submitted.isEmpty(); })) << name;
        EXPECT_EQ(stage.app.submitted.last().command, CommandIdentity::AUTO_FORWARD) << name;
        EXPECT_EQ(stage.app.submitted.last().navigator, nullptr) << name;
        EXPECT_FALSE(stage.app.submitted.last().info.isValid()) << name;
        EXPECT_EQ(completes, 1) << name;
        EXPECT_TRUE(completeBeforeInput) << name;
        EXPECT_FALSE(driver->isAnimating()) << name;
        EXPECT_EQ(stage.activeName(), "B") << name;
        // B took A's place and was not stacked on it, so the count stays at 1.
        EXPECT_EQ(stage.main.viewCount(), 1) << name;
        EXPECT_EQ(stage.main.activeScreen()->data(), &stage.app) << name;

        // Backward: B goes, A comes back.
        EXPECT_EQ(stage.run(driver, stage.b, stage.a, false), "<otua>") << name;
        EXPECT_EQ(stage.activeName(), "A") << name;
        // The backward run has raised completes again by now, which is harmless because it was
        // checked after the forward run.
        QObject::disconnect(c);
    }
}

TEST(AnimationDrivers, WithoutTransitionTheEndComesTenMillisecondsAfterTheChange)
{
    Stage stage;
    stage.run(stage.drivers.value(Anim::NONE), stage.a, nullptr, true);
    QElapsedTimer sinceChange;
    // Connected after A has arrived, so only the change to B starts the timer.
    QObject::connect(&stage.main, &ViewNavigator::changeApplied, [&] { sinceChange.start(); });
    ASSERT_EQ(stage.run(stage.drivers.value(Anim::NONE), stage.b, stage.a, true), "<auto>");
    // elapsed() gives whole milliseconds, so a wait just short of ten may read as 9.
    EXPECT_GE(sinceChange.elapsed(), 9);
    // The screen was in place before the end.
    EXPECT_EQ(stage.log.mid(stage.log.indexOf("B.onWillAppear")),
              QStringList({"B.onWillAppear", "A.onHasDisappeared", "B.onHasAppeared", "submit"}));
}

TEST(AnimationDrivers, DeclinedRunsChangeNothing)
{
    Stage stage;
    Animation* fade = stage.drivers.value(Anim::FADE);
    // With neither an incoming nor an outgoing class there is nothing to run.
    EXPECT_FALSE(fade->animate(nullptr, nullptr, true));
    EXPECT_FALSE(fade->isAnimating());
    Animation::setNavigator(nullptr);
    EXPECT_FALSE(fade->animate(stage.a, nullptr, true));  // no navigator to run in
    EXPECT_FALSE(fade->isAnimating());
    // Accepted runs act only from the event loop, so it needs time to turn before the absence of a
    // change means anything.
    pump(20);
    EXPECT_TRUE(stage.app.submitted.isEmpty());
    EXPECT_EQ(stage.main.viewCount(), 0);
}

TEST(AnimationDrivers, AnotherScreenIsFirstReplacedByTheOutgoingOneWithoutTransition)
{
    Stage stage;
    // X is on screen, although the next run names A as the outgoing one.
    stage.run(stage.drivers.value(Anim::NONE), stage.x, nullptr, true);
    stage.log.clear();
    ASSERT_EQ(stage.run(stage.drivers.value(Anim::FADE), stage.b, stage.a, true), "<auto>");
    EXPECT_EQ(stage.activeName(), "B");
    // The preparatory step from X to A submits nothing: the single "submit" follows the change
    // from A to B.
    EXPECT_EQ(stage.log,
              QStringList({"X.onWillDisappear", "A.onWillAppear", "X.onHasDisappeared", "A.onHasAppeared",
                           "A.onWillDisappear", "B.onWillAppear", "A.onHasDisappeared", "B.onHasAppeared", "submit"}));
    // With no incoming class the outgoing screen is popped.
    ASSERT_EQ(stage.run(stage.drivers.value(Anim::FADE), stage.b, nullptr, false), "<otua>");
    EXPECT_EQ(stage.main.viewCount(), 0);
}

TEST(AnimationDrivers, RunInAnInnerNavigatorChangesThePageAndLeavesTheOuterScreen)
{
    Stage stage;
    TestViewKey kOuter("Outer"), kP1("P1"), kP2("P2"), kP3("P3");
    const ViewClass* p1 = recordingClass(&kP1, &stage.log);
    const ViewClass* p2 = recordingClass(&kP2, &stage.log);
    const ViewClass* p3 = recordingClass(&kP3, &stage.log);
    QPointer<ViewNavigator> inner;
    const ViewClass* outer = recordingClass(&kOuter, &stage.log, nullptr, [&](RecordingScreen* s) {
        // The hook only stores willAppear; the inner navigator is built when the outer screen is
        // about to appear, as a child of that screen, and so is destroyed with it.
        s->willAppear = [&, p1, p2](RecordingScreen* self) {
            inner = new ViewNavigator(self);
            inner->resize(self->size());
            inner->pushView(p1, self->data());
            inner->pushView(p2, self->data());  // a second page: the run goes down to the bottom one
        };
    });
    stage.run(stage.drivers.value(Anim::FADE), outer, nullptr, true);
    pump();
    ASSERT_FALSE(inner.isNull());
    // Kept to prove later that the same screen object is still active, not merely another one of
    // the same class.
    QPointer<SuiteView> outerScreen = stage.main.activeScreen();
    ASSERT_EQ(inner->viewCount(), 2);

    // While this pointer is set, the page turn runs in the inner navigator and not in main.
    Animation::setInnerNavigator(inner);
    const QString end = stage.run(stage.drivers.value(Anim::PAGE_FORWARD), p3, nullptr, true);
    Animation::setInnerNavigator(nullptr);  // the engine does this on the end
    EXPECT_EQ(end, "<auto>");
    EXPECT_EQ(stage.main.activeScreen(), outerScreen.data());
    // Both pages are gone, the count falling from 2 to 1, and P3 stands alone.
    EXPECT_EQ(inner->viewCount(), 1);
    EXPECT_EQ(qobject_cast<RecordingScreen*>(inner->activeScreen())->name(), "P3");
    EXPECT_TRUE(stage.log.contains("P3.onHasAppeared"));
}

TEST(AnimationDrivers, RunParametersForwardAndBackward)
{
    Stage stage;
    stage.run(stage.drivers.value(Anim::NONE), stage.a, nullptr, true);
    struct Row {
        const StandardAnimationIdentity* key;
        int duration;
        // An empty part means the driver names none, so "/" has neither. "right/" names a
        // direction but no variant, and the slide then plays with its default mode, push.
        QString forward, backward;  // "direction/variant"
    };
    // Going back turns the slides and flips to the opposite direction and swaps cover with
    // uncover. The page turns keep "left" and swap "out" with "in" instead.
    const std::vector<Row> rows = {
        {Anim::NONE, 0, "/", "/"},
        {Anim::FADE, 500, "/", "/"},
        {Anim::FLIP_LEFT, 1000, "left/card", "right/card"},
        {Anim::FLIP_RIGHT, 1000, "right/card", "left/card"},
        {Anim::SLIDE_IN_LEFT, 300, "right/cover", "left/uncover"},
        {Anim::SLIDE_IN_RIGHT, 300, "left/cover", "right/uncover"},
        {Anim::SLIDE_OUT_LEFT, 300, "left/push", "right/"},
        {Anim::SLIDE_OUT_RIGHT, 300, "right/push", "left/"},
        {Anim::SLIDE_OUT_TOP_RIGHT, 500, "up-right/uncover", "down-left/cover"},
        {Anim::SLIDE_OUT_TOP_LEFT, 500, "up-left/uncover", "down-right/cover"},
        {Anim::SLIDE_IN_BOTTOM, 500, "up/cover", "down/uncover"},
        {Anim::SLIDE_IN_TOP, 500, "down/cover", "up/uncover"},
        {Anim::PAGE_FORWARD, 500, "left/out", "left/in"},
        {Anim::PAGE_BACKWARD, 500, "left/in", "left/out"},
    };
    for (const Row& r : rows) {
        // The cast is unchecked: it relies on each driver in this table being a
        // NavigatorAnimation.
        auto* driver = static_cast<NavigatorAnimation*>(stage.drivers.value(r.key));
        const std::string name = r.key->name().toStdString();
        EXPECT_EQ(driver->duration(), r.duration) << name;
        // Forward runs first, from A to B, and backward returns to A, so each row starts from the
        // same screen.
        for (bool forward : {true, false}) {
            ASSERT_TRUE(forward ? driver->animate(stage.b, stage.a, true) : driver->animate(stage.b, stage.a, false))
                << name;
            EXPECT_EQ((driver->runDirection() + "/" + driver->runVariant()).toStdString(),
                      (forward ? r.forward : r.backward).toStdString())
                << name << (forward ? " forward" : " backward");
            // Clearing after animate() loses nothing, because the command is never submitted
            // before the event loop runs.
            stage.app.submitted.clear();
            // The run must end here, since a driver refuses a new one while it is still animating.
            ASSERT_TRUE(pumpUntil([&] { return !stage.app.submitted.isEmpty(); })) << name;
        }
    }
}
