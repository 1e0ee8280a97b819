// The typical chain through a transit state, forward and back, under the fake driver.
#include "EngineFixture.h"

#include <QCoreApplication>

TEST_F(EngineTest, ChapterListToBreakdownThroughTheTransitStateAndBack)
{
    // The transit screen is built only after animate has returned: it already sees its state.
    const StateIdentity* stateWhenBuilt = nullptr;
    ViewClass::bind(k.blankView->key(), [&](IInputSink* data) -> QObject* {
        stateWhenBuilt = machine->currentState();
        return new FakeView(k.blankView, data);
    });

    machine->start();
    ASSERT_EQ(pushed, QList<const ViewClass*>{k.chapterView});
    mainNavigator.buildPending();

    // Forward: "next" shifts to the transit state with the first fade.
    EXPECT_TRUE(machine->newInput(k.next));
    EXPECT_TRUE(machine->isInProgress());
    EXPECT_EQ(states(), (QList<const StateIdentity*>{k.chapters, k.transit}));
    ASSERT_EQ(fade.calls().size(), 1);
    EXPECT_EQ(fade.calls()[0].deeper, k.blankView);
    EXPECT_EQ(fade.calls()[0].shallower, k.chapterView);
    EXPECT_TRUE(fade.calls()[0].forward);
    EXPECT_EQ(stateWhenBuilt, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(stateWhenBuilt, k.transit);

    // Inputs are refused while busy.
    {
        LogCapture log;
        EXPECT_FALSE(machine->newInput(k.close));
        EXPECT_TRUE(log.contains("Rejected input 'T close' because the state machine is busy."));
    }

    // The fade's end chains the second fade (same driver, re-entered from its own completion).
    ASSERT_TRUE(fade.pump());
    ASSERT_EQ(fade.calls().size(), 2);
    EXPECT_EQ(fade.calls()[1].deeper, k.breakdownView);
    EXPECT_EQ(fade.calls()[1].shallower, k.blankView);
    EXPECT_TRUE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 0);
    EXPECT_EQ(machine->history().last(), BackTrack(k.breakdown, CommandIdentity::AUTO_FORWARD));

    // Breakdown has no <auto> row: the chain halts with one "finished".
    ASSERT_TRUE(fade.pump());
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(sink.inputs(),
              (QList<const CommandIdentity*>{CommandIdentity::AUTO_FORWARD, CommandIdentity::AUTO_FORWARD}));
    EXPECT_EQ(mainNavigator.classes(), QList<const ViewClass*>{k.breakdownView});

    // Back: the same rows in reverse, each fade played backwards.
    EXPECT_TRUE(machine->newInput(k.close));
    EXPECT_EQ(states(), (QList<const StateIdentity*>{k.chapters, k.transit}));
    ASSERT_EQ(fade.calls().size(), 3);
    EXPECT_EQ(fade.calls()[2].deeper, k.breakdownView);
    EXPECT_EQ(fade.calls()[2].shallower, k.blankView);
    EXPECT_FALSE(fade.calls()[2].forward);
    ASSERT_TRUE(fade.pump());
    EXPECT_EQ(states(), QList<const StateIdentity*>{k.chapters});
    ASSERT_EQ(fade.calls().size(), 4);
    EXPECT_EQ(fade.calls()[3].deeper, k.blankView);
    EXPECT_EQ(fade.calls()[3].shallower, k.chapterView);
    EXPECT_FALSE(fade.calls()[3].forward);
    EXPECT_EQ(finishedCount, 1);
    ASSERT_TRUE(fade.pump());
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 2);
    EXPECT_EQ(machine->history(), QList<BackTrack>{BackTrack(k.chapters, CommandIdentity::START_UP)});
    EXPECT_EQ(sink.inputs().mid(2),
              (QList<const CommandIdentity*>{CommandIdentity::AUTO_REVERSE, CommandIdentity::AUTO_REVERSE}));
    EXPECT_EQ(mainNavigator.classes(), QList<const ViewClass*>{k.chapterView});
    EXPECT_FALSE(fade.pump());
    ViewClass::bind(k.blankView->key(), {});
}

TEST_F(EngineTest, CompletionOnTheMainNavigatorNotifiesItsActiveScreen)
{
    machine->start();
    mainNavigator.buildPending();
    ASSERT_TRUE(machine->newInput(k.setupInput));
    mainNavigator.buildPending();
    auto* setupScreen = dynamic_cast<FakeView*>(mainNavigator.activeScreen());
    ASSERT_NE(setupScreen, nullptr);
    EXPECT_EQ(setupScreen->viewClass(), k.setupView);
    ASSERT_TRUE(slide.pump());
    EXPECT_EQ(setupScreen->transitionEnds(), 1);
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(EngineTest, DriversThatEndOnTheEventLoopRunTheChainToItsEnd)
{
    fade.setCompletesOnEventLoop(true);
    machine->start();
    EXPECT_TRUE(machine->newInput(k.next));
    for (int i = 0; i < 20 && machine->isInProgress(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(machine->currentState(), k.breakdown);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(fade.calls().size(), 2);
}
