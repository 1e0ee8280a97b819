// newInput's decisions, one table: busy, NOP, invalid stack, stop state, no row, missing
// production, and what productions answer.
#include "EngineFixture.h"

#include <QCoreApplication>

namespace {
// Each value is a starting point that the switch in the test builds on a freshly started machine.
enum class Setup {
    IdleOnChapters,   // started fresh, nothing running
    BusyOnTransit,    // "next" sent: the fade to the transit state is running
    EmptyHistory,     // history set to an empty list
    GhostOnTop,       // top entry names a state the table lacks
    StopAtTransit,    // animated push onto the transit state with the transit state as stop state
    IdleOnBreakdown,  // history (chapters, breakdown), idle
};

// One row of the decision table: where the machine stands, what it is sent, and everything that
// may be observed afterwards.
struct InputCase {
    const char* name;
    Setup setup;
    // A function and not a pointer, because the table is initialised before main, when identities
    // defined in another source file may not be set yet. The key is read when the test runs.
    std::function<const CommandIdentity*()> input;
    // A false here also makes the test require an unchanged history.
    bool result;
    const char* log;  // expected part of the only log line; nullptr: no line at all
    // Signals caused by the tested input alone; those from the set-up are subtracted.
    int finished;
    bool busyAfter;
    // What the select production answers. It is last and has a default, so just the row that needs
    // false has to write it.
    bool selectResult = true;
};

// These small functions delay reading a key until the call, as the input field needs.
const CommandIdentity* next()
{
    return EngineKeys::it().next;
}
const CommandIdentity* help()
{
    return EngineKeys::it().help;
}
const CommandIdentity* nop()
{
    return CommandIdentity::NOP;
}
const CommandIdentity* autoForward()
{
    return CommandIdentity::AUTO_FORWARD;
}
const CommandIdentity* autoReverse()
{
    return CommandIdentity::AUTO_REVERSE;
}
const CommandIdentity* select()
{
    return EngineKeys::it().selectInput;
}
const CommandIdentity* unselect()
{
    return EngineKeys::it().unselectInput;
}

// The rows pin down the order of the checks. NOP gets past the busy check and halts, but an
// invalid stack rejects even NOP without a halt. A stop state wins over the rows: transit has an
// AUTO_FORWARD row, yet at the stop state the input ends the chain and the history stays as it
// was. When nothing matches, an ordinary input is logged and leaves the machine alone, while an
// automatic input or NOP ends the chain.
const InputCase inputCases[] = {
    {"ordinary input while busy is refused", Setup::BusyOnTransit, next, false,
     "WARNING [StateMachine:newInput] Rejected input 'T next' because the state machine is busy.", 0, true},
    {"NOP while busy halts at once", Setup::BusyOnTransit, nop, false, nullptr, 1, false},
    {"empty history rejects an ordinary input", Setup::EmptyHistory, next, false,
     "ERROR   [StateMachine:newInput] Rejected input 'T next' because the state machine stack is invalid.", 0, false},
    {"empty history rejects NOP without halting", Setup::EmptyHistory, nop, false,
     "[StateMachine:newInput] Rejected input 'no operation' because the state machine stack is invalid.", 0, false},
    {"unknown top state rejects an automatic input without halting", Setup::GhostOnTop, autoForward, false,
     "[StateMachine:newInput] Rejected input '<auto>' because the state machine stack is invalid.", 0, false},
    {"automatic input at the stop state halts before the rows", Setup::StopAtTransit, autoForward, false, nullptr, 1,
     false},
    {"ordinary input without a row logs and does not halt", Setup::IdleOnChapters, help, false,
     "ERROR   [State:processFor] Failed processing input 'T help' because a matching transition was not found.", 0,
     false},
    {"NOP idle without a row halts silently", Setup::IdleOnChapters, nop, false, nullptr, 1, false},
    {"automatic input without a row halts silently", Setup::IdleOnChapters, autoReverse, false, nullptr, 1, false},
    {"missing production logs and does not halt", Setup::IdleOnChapters, unselect, false,
     "ERROR   [ReduceStateTransition:performWith] Failed performing reduce operation on input 'T unselect' because the "
     "production was not found.",
     0, false},
    {"missing production on an automatic input halts", Setup::IdleOnBreakdown, autoReverse, false,
     "[ReduceStateTransition:performWith] Failed performing reduce operation on input '<otua>'", 1, false},
    {"production answering true is passed on", Setup::IdleOnChapters, select, true, nullptr, 0, false},
    {"production answering false does not halt an ordinary input", Setup::IdleOnChapters, select, false, nullptr, 0,
     false, false},
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the bytes
// of the struct.
void PrintTo(const InputCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the engine fixture with the case parameter, so every row gets its own machine.
class NewInputDecision : public EngineTest, public ::testing::WithParamInterface<InputCase> {};
}

TEST_P(NewInputDecision, ResultLogFinishedAndBusy)
{
    const InputCase& c = GetParam();
    // Capturing the case by reference works because the rows have static storage and outlive the
    // machine.
    selectBody = [&c](StateMachine&, const CommandIdentity*, const QVariant&) { return c.selectResult; };
    machine->start();
    switch (c.setup) {
    case Setup::IdleOnChapters:
        break;
    case Setup::BusyOnTransit:
        // The fade is left running, so the machine stays busy until the tested input arrives.
        ASSERT_TRUE(machine->newInput(next()));
        ASSERT_TRUE(machine->isInProgress());
        break;
    case Setup::EmptyHistory:
        // Emptied after start, which has given the machine a valid history first.
        machine->setHistory(QList<BackTrack>{});
        break;
    case Setup::GhostOnTop:
        // A plain push accepts a state the table lacks; the problem shows when the next input
        // looks for the top state.
        machine->pushHistory(BackTrack(k.ghost, next()));
        break;
    case Setup::StopAtTransit:
        // Transit is both the target and the stop state, so the machine is already at its stop
        // when the automatic input comes.
        machine->pushHistoryWithAnimation(BackTrack(k.transit, next()), k.transit);
        ASSERT_EQ(machine->stopState(), k.transit);
        break;
    case Setup::IdleOnBreakdown:
        machine->pushHistory(BackTrack(k.breakdown, autoForward()));
        break;
    }
    // Taken after the set-up, so later differences come from the tested input alone.
    const QList<BackTrack> before = machine->history();
    const int finishedBefore = finishedCount;
    // Opened this late so that lines logged during the set-up do not count against the single line
    // allowed.
    LogCapture log;

    EXPECT_EQ(machine->newInput(c.input()), c.result);

    if (c.log == nullptr) {
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    } else {
        // Must stop here on a mismatch, since first() below needs a list that is not empty.
        ASSERT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.lines().first().contains(QString::fromUtf8(c.log))) << log.lines().first().toStdString();
    }
    EXPECT_EQ(finishedCount - finishedBefore, c.finished);
    EXPECT_EQ(machine->isInProgress(), c.busyAfter);
    if (c.finished > 0) {
        // A halt clears the stop state, whichever way it came about.
        EXPECT_EQ(machine->stopState(), nullptr);
    }
    if (!c.result) {
        EXPECT_EQ(machine->history(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NewInputDecision, ::testing::ValuesIn(inputCases),
                         [](const ::testing::TestParamInfo<InputCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so "NOP while busy halts at once" becomes
                             // "NOP_while_busy_halts_at_once". The cast matters because isalnum is
                             // undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(EngineTest, NopWhileBusyLetsTheRunningAnimationsAutomaticInputThroughLater)
{
    machine->start();
    ASSERT_TRUE(machine->newInput(k.next));
    // False although it did something: the halt shows in the busy flag and the finished signal,
    // not in the result.
    EXPECT_FALSE(machine->newInput(CommandIdentity::NOP));
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 1);
    // The fade still ends and its <auto> carries the chain on, with the busy flag clear.
    ASSERT_TRUE(fade.pump());
    EXPECT_EQ(machine->currentState(), k.breakdown);
    // Busy again, because moving on to breakdown has started a second fade.
    EXPECT_TRUE(machine->isInProgress());
}

TEST_F(EngineTest, StopStateOutlastsInputsInBetweenAndIsClearedByTheHalt)
{
    machine->start();
    machine->pushHistory(BackTrack(k.breakdown, CommandIdentity::AUTO_FORWARD));
    // Back onto chapters by the setup path: pop with chapters as stop state plays nothing here
    // (breakdown's entry input <auto> has no shift in chapters), so the stop state waits.
    machine->popHistoryWithAnimation(k.chapters);
    EXPECT_EQ(machine->stopState(), k.chapters);
    // Chapters has no help row; an ordinary input that fails this way does not halt, so the stop
    // state survives it.
    EXPECT_FALSE(machine->newInput(k.help));
    EXPECT_EQ(machine->stopState(), k.chapters);
    // Chapters is the current state and also the stop state, so this automatic input halts, clears
    // it and gives the single finished signal.
    EXPECT_FALSE(machine->newInput(CommandIdentity::AUTO_REVERSE));
    EXPECT_EQ(machine->stopState(), nullptr);
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(EngineTest, UnshiftOnTheLastEntryEmptiesTheHistory)
{
    machine->start();
    // Setup becomes the sole entry, so there is no state beneath it to return to.
    machine->setHistory(QList<BackTrack>{BackTrack(k.setup, CommandIdentity::START_UP)});
    EXPECT_TRUE(machine->newInput(k.close));
    EXPECT_TRUE(machine->history().isEmpty());
    EXPECT_FALSE(machine->isInProgress());
    // With nothing below there is no second screen to change to, so the pop succeeds without
    // asking a driver.
    EXPECT_TRUE(slide.calls().isEmpty());
    LogCapture log;
    // The empty history now counts as an invalid stack, and the same input is refused.
    EXPECT_FALSE(machine->newInput(k.close));
    EXPECT_TRUE(log.contains("because the state machine stack is invalid."));
}

TEST_F(EngineTest, AnimatedPushWithoutAShiftRowPlaysNothingAndLeavesBusyAsItWas)
{
    machine->start();
    selectBody = [this](StateMachine& m, const CommandIdentity*, const QVariant&) {
        // Chapters has no row for "close": nothing plays.
        m.pushHistoryWithAnimation(BackTrack(k.breakdown, k.close));
        return true;
    };
    EXPECT_TRUE(machine->newInput(k.selectInput));
    EXPECT_EQ(machine->currentState(), k.breakdown);
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_TRUE(fade.calls().isEmpty());
    // A step that plays nothing is not a chain that ended, so there is no signal.
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(EngineTest, ProductionRewritesTheHistoryAndHaltsFromInside)
{
    machine->start();
    machine->pushHistory(BackTrack(k.breakdown, CommandIdentity::AUTO_FORWARD));
    QList<BackTrack> seenByListener;
    QObject::connect(machine.get(), &StateMachine::finished, [&]() { seenByListener = machine->history(); });
    // The value given with the input arrives here unchanged.
    rewriteBody = [this](StateMachine& m, const CommandIdentity*, const QVariant& info) {
        EXPECT_EQ(info.toString(), "A");
        // Grow the list well past its capacity, then cut it back, then end the chain inside.
        for (int i = 0; i < 200; ++i)
            m.pushHistory(BackTrack(k.transit, k.next));
        m.setHistory(
            QList<BackTrack>{BackTrack(k.chapters, CommandIdentity::START_UP), BackTrack(k.setup, k.setupInput)});
        // The nested NOP emits finished at once, so the listener sees the two entries just set. It
        // answers false, while the outer call still passes on the production's true.
        EXPECT_FALSE(m.newInput(CommandIdentity::NOP));
        return true;
    };
    EXPECT_TRUE(machine->newInput(k.help, QStringLiteral("A")));
    // Once and not twice: the outer newInput adds no signal of its own after the production
    // returns.
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(seenByListener.size(), 2);
    EXPECT_EQ(states(), (QList<const StateIdentity*>{k.chapters, k.setup}));
}

TEST_F(EngineTest, ReturnToIdleClearsBusyAndStopStateWithoutFinished)
{
    machine->start();
    // Chapters has a fade row for next, so this push really plays and sets both the busy flag and
    // the stop state.
    machine->pushHistoryWithAnimation(BackTrack(k.transit, k.next), k.transit);
    ASSERT_TRUE(machine->isInProgress());
    // Unlike a halt through NOP, this resets the machine without telling the listeners.
    machine->returnToIdle();
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(machine->stopState(), nullptr);
    EXPECT_EQ(finishedCount, 0);
}
