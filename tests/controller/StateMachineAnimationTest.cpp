// Inner navigators and drivers that decline or finish too early.
#include "EngineFixture.h"

#include <QCoreApplication>

namespace {
// A driver that ends its run from inside animate, as a zero-length transition might.
class HastyAnimation : public Animation {
public:
    // The zero duration matches a run that is over before animate has returned.
    HastyAnimation() : Animation(0) {}

protected:
    bool finalizeAnimation() override
    {
        // The end is reported before the true below can tell the caller that the run has started,
        // which is the order the later test needs.
        completeAnimation();
        return true;
    }
};
}

// Two navigators are in play: the main one shows the outer screen, and the inner one shows the
// pages within it. Pages A and B share the outer view, so a step between them changes the inner
// page alone.
class InnerNavigatorTest : public EngineTest {
protected:
    FakeNavigator inner;
    FakeView* outer = nullptr;

    // Study page A, with the outer screen built and its inner navigator on the odd page.
    void SetUp() override
    {
        // The base set-up comes first, because it makes the machine and registers the sink and the
        // main navigator used below.
        EngineTest::SetUp();
        // The last entry is the current state, so the machine begins on page A with breakdown and
        // chapters beneath it.
        machine->start(QList<BackTrack>{BackTrack(k.chapters, CommandIdentity::START_UP),
                                        BackTrack(k.breakdown, k.next), BackTrack(k.pageA, k.next)});
        // A pushed view is not a screen until it is built; without this the cast below would give
        // null.
        mainNavigator.buildPending();
        outer = dynamic_cast<FakeView*>(mainNavigator.activeScreen());
        ASSERT_NE(outer, nullptr);
        ASSERT_EQ(outer->viewClass(), k.outerView);
        // The outer screen says which page comes next, and the step takes its inner view from
        // here, not from the table.
        outer->setNextView(k.evenPage);
        inner.pushView(k.oddPage, &sink);
        inner.buildPending();
    }
};

TEST_F(InnerNavigatorTest, PushPassesNextViewAsDeeperAndPopAsShallower)
{
    // Naming the inner navigator along with the input designates it, so the flip runs there. A
    // push passes the next view as the deeper side and leaves the shallower side null.
    EXPECT_TRUE(sink.submitInput(k.next, &inner));
    ASSERT_EQ(flip.calls().size(), 1);
    EXPECT_EQ(flip.calls()[0].deeper, k.evenPage);
    EXPECT_EQ(flip.calls()[0].shallower, nullptr);
    EXPECT_TRUE(flip.calls()[0].forward);
    EXPECT_EQ(flip.calls()[0].navigator, &inner);
    // The even page must exist before the run ends, or there would be no screen to receive the
    // notice.
    inner.buildPending();
    auto* page = dynamic_cast<FakeView*>(inner.activeScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->viewClass(), k.evenPage);

    ASSERT_TRUE(flip.pump());
    // The notice goes to the inner navigator's page, and the automatic input that follows drops
    // the designation.
    EXPECT_EQ(page->transitionEnds(), 1);
    EXPECT_EQ(outer->transitionEnds(), 0);
    EXPECT_EQ(Animation::innerNavigator(), nullptr);
    EXPECT_EQ(mainNavigator.classes(), QList<const ViewClass*>{k.outerView});
    EXPECT_EQ(finishedCount, 1);

    // For the way back the same setting names the page to return to. A pop passes it as the
    // shallower side, with forward false.
    outer->setNextView(k.oddPage);
    EXPECT_TRUE(sink.submitInput(k.prev, &inner));
    ASSERT_EQ(flip.calls().size(), 2);
    EXPECT_EQ(flip.calls()[1].deeper, nullptr);
    EXPECT_EQ(flip.calls()[1].shallower, k.oddPage);
    EXPECT_FALSE(flip.calls()[1].forward);
    EXPECT_EQ(machine->currentState(), k.pageA);
    EXPECT_EQ(inner.classes(), QList<const ViewClass*>{k.oddPage});
}

TEST_F(InnerNavigatorTest, StepWithoutAnimationLeavesItDesignatedUntilTheNextCompletion)
{
    // The history is now chapters, breakdown, page A, breakdown, which makes the rows for help and
    // next on breakdown available.
    machine->pushHistory(BackTrack(k.breakdown, k.next));  // back on the breakdown, no screen change
    selectBody = [](StateMachine&, const CommandIdentity*, const QVariant&) { return true; };
    rewriteBody = selectBody;
    // The production plays nothing, so no automatic input follows to clear the designation.
    EXPECT_TRUE(sink.submitInput(k.help, &inner));
    EXPECT_EQ(Animation::innerNavigator(), &inner);
    // The next animated step runs in the designated navigator; the automatic input of its
    // completion clears it.
    EXPECT_TRUE(machine->newInput(k.next));
    ASSERT_EQ(slide.calls().size(), 1);
    EXPECT_EQ(slide.calls()[0].navigator, &inner);
    ASSERT_TRUE(slide.pump());
    EXPECT_EQ(Animation::innerNavigator(), nullptr);
}

TEST_F(InnerNavigatorTest, DestroyedInnerNavigatorReadsAsNone)
{
    // On the heap so that it can be destroyed while still designated.
    auto* doomed = new FakeNavigator;
    Animation::setInnerNavigator(doomed);
    EXPECT_EQ(Animation::innerNavigator(), doomed);
    delete doomed;
    EXPECT_EQ(Animation::innerNavigator(), nullptr);
    EXPECT_EQ(Animation::currentNavigator(), &mainNavigator);
    // The step then plays in the main navigator with both screens named.
    EXPECT_TRUE(machine->newInput(k.next));
    ASSERT_EQ(flip.calls().size(), 1);
    // Both sides are the outer view because pages A and B share it; in the main navigator the
    // names come from the states, not from the outer screen's next view.
    EXPECT_EQ(flip.calls()[0].deeper, k.outerView);
    EXPECT_EQ(flip.calls()[0].shallower, k.outerView);
    EXPECT_EQ(flip.calls()[0].navigator, &mainNavigator);
}

TEST_F(InnerNavigatorTest, NoNextViewMakesTheDriverDeclineAndTheChainEnd)
{
    // With no next view both sides of the flip are null, and the driver declines without recording
    // a call.
    outer->setNextView(nullptr);
    QList<BackTrack> savedAtFinish;
    // Copies the history at the moment of the signal, to show that page B was already entered when
    // the chain ended.
    QObject::connect(machine.get(), &StateMachine::finished, [&]() { savedAtFinish = machine->history(); });
    LogCapture log;
    EXPECT_TRUE(sink.submitInput(k.next, &inner));
    EXPECT_TRUE(flip.calls().isEmpty());
    EXPECT_TRUE(log.contains("[StateMachine:doAnimation] Animation 'flip left' declined"));
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(savedAtFinish.last(), BackTrack(k.pageB, k.next));
}

TEST_F(EngineTest, DeclinedPushHaltsOnceTheEntryStands)
{
    machine->start();
    // A declining driver does not undo the step: newInput still answers true, transit stays on
    // top, and the chain ends with one finished signal.
    fade.setDeclines(true);
    QList<BackTrack> savedAtFinish;
    QObject::connect(machine.get(), &StateMachine::finished, [&]() { savedAtFinish = machine->history(); });
    LogCapture log;
    EXPECT_TRUE(machine->newInput(k.next));
    ASSERT_EQ(log.matching("StateMachine:doAnimation").size(), 1);
    EXPECT_TRUE(log.contains(
        "ERROR   [StateMachine:doAnimation] Animation 'fade' declined to change from 'T Chapter View' to 'T None'."));
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 1);
    // Equal lists mean the entry was in place before the signal and nothing changed after it.
    EXPECT_EQ(savedAtFinish, machine->history());
    EXPECT_EQ(machine->currentState(), k.transit);
}

TEST_F(EngineTest, DeclinedPopHaltsOnceTheEntryIsGone)
{
    machine->start();
    // The way back from setup takes its driver from the entry's input: setupInput has a slide row
    // in chapters, so the pop asks the slide driver.
    machine->pushHistory(BackTrack(k.setup, k.setupInput));
    slide.setDeclines(true);
    QList<BackTrack> savedAtFinish;
    QObject::connect(machine.get(), &StateMachine::finished, [&]() { savedAtFinish = machine->history(); });
    EXPECT_TRUE(machine->newInput(k.close));
    EXPECT_EQ(finishedCount, 1);
    // The listener already sees chapters alone, so the pop is complete before finished is emitted.
    EXPECT_EQ(savedAtFinish, QList<BackTrack>{BackTrack(k.chapters, CommandIdentity::START_UP)});
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_TRUE(machine->newInput(k.setupInput));  // usable again
}

TEST_F(EngineTest, DriverStillRunningDeclinesAndTheMachineStaysUsable)
{
    machine->start();
    // A production that asks the same driver for two runs at once.
    selectBody = [this](StateMachine& m, const CommandIdentity*, const QVariant&) {
        // The first push starts the fade, the plain pop removes the entry without playing
        // anything, and the second push then finds the same driver still busy.
        m.pushHistoryWithAnimation(BackTrack(k.transit, k.next));
        m.popHistory();
        m.pushHistoryWithAnimation(BackTrack(k.transit, k.next));
        return true;
    };
    LogCapture log;
    EXPECT_TRUE(machine->newInput(k.selectInput));
    // One recorded run and one log line: the second request was refused, and that refusal ended
    // the chain.
    EXPECT_EQ(fade.calls().size(), 1);
    EXPECT_EQ(log.matching("StateMachine:doAnimation").size(), 1);
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 1);
    // The refusal leaves the first run's completion wired to the machine: its screen hears
    // the end of the change.
    mainNavigator.buildPending();
    auto* transitScreen = dynamic_cast<FakeView*>(mainNavigator.activeScreen());
    ASSERT_NE(transitScreen, nullptr);
    ASSERT_TRUE(fade.pump());
    EXPECT_EQ(transitScreen->transitionEnds(), 1);
}

TEST_F(EngineTest, DriverMissingFromTheTableIsLoggedAndEndsTheChain)
{
    // Replaces the fixture's machine with one that has no drivers, so the fade named in the table
    // cannot be found. Just the finished signal is connected, which is all this test counts.
    machine = std::make_unique<StateMachine>(k.chapters, table(), StateMachine::Productions{},
                                             StateMachine::Animations{});
    QObject::connect(machine.get(), &StateMachine::finished, [this]() { ++finishedCount; });
    machine->start();
    LogCapture log;
    EXPECT_TRUE(machine->newInput(k.next));
    EXPECT_TRUE(
        log.contains("[StateMachine:doAnimation] Failed starting animation 'fade' because its driver was not found."));
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 1);
    // The new state stands even though nothing could be played for it.
    EXPECT_EQ(machine->currentState(), k.transit);
}

TEST_F(EngineTest, CompletionInsideAnimateArrivesOnALaterTurn)
{
    HastyAnimation hasty;
    machine = std::make_unique<StateMachine>(k.chapters, table(), StateMachine::Productions{},
                                             StateMachine::Animations{{Anim::FADE, &hasty}});
    QObject::connect(machine.get(), &StateMachine::finished, [this]() { ++finishedCount; });
    machine->start();
    EXPECT_TRUE(machine->newInput(k.next));
    // The run has already ended inside animate, yet its automatic input has not been delivered, so
    // newInput is not entered again while it is still working.
    EXPECT_TRUE(sink.inputs().isEmpty());
    EXPECT_TRUE(machine->isInProgress());
    EXPECT_EQ(machine->currentState(), k.transit);
    // Both fades end on later turns; the chain then halts on the breakdown.
    for (int i = 0; i < 10 && machine->isInProgress(); ++i)
        QCoreApplication::processEvents();
    // The first input moves transit to breakdown with another fade; the second finds no row on
    // breakdown and ends the chain.
    EXPECT_EQ(sink.inputs(),
              (QList<const CommandIdentity*>{CommandIdentity::AUTO_FORWARD, CommandIdentity::AUTO_FORWARD}));
    EXPECT_EQ(machine->currentState(), k.breakdown);
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 1);
}

TEST(Animation, DurationIsClampedAndANonObjectNavigatorIsRefused)
{
    // Durations are held within 0 to 10000: -5 becomes 0, 20000 becomes 10000, and 300 passes
    // unchanged.
    FakeAnimation negative(-5), huge(20000), plain(300);
    EXPECT_EQ(negative.duration(), 0);
    EXPECT_EQ(huge.duration(), 10000);
    EXPECT_EQ(plain.duration(), 300);
    // A request that names neither view is refused and leaves no record.
    EXPECT_FALSE(plain.animate(nullptr, nullptr, true));
    EXPECT_TRUE(plain.calls().isEmpty());

    // Implements the navigator interface without deriving from QObject, which is the one property
    // this check depends on; the bodies can stay empty.
    struct BareNavigator : INavigator {
        int viewCount() const override { return 0; }
        const ViewClass* activeViewClass() const override { return nullptr; }
        IEngineView* activeView() const override { return nullptr; }
        void pushView(const ViewClass*, IInputSink*, ViewTransition*) override {}
        void replaceView(const ViewClass*, IInputSink*, ViewTransition*) override {}
        void popView(ViewTransition*) override {}
        void whenSettled(QObject*, std::function<void()>) override {}
    } bare;
    LogCapture log;
    Animation::setInnerNavigator(&bare);
    // The refused navigator is not stored, so the designation still reads as none.
    EXPECT_EQ(Animation::innerNavigator(), nullptr);
    EXPECT_TRUE(log.contains("[Animation:setInnerNavigator] Refused a navigator that is not a QObject."));
}
