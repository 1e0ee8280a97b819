// Installing a restored or a fresh history at start.
#include "EngineFixture.h"

namespace {
// Apart from Whole, each value breaks one condition that a saved stack must meet; such a stack is
// dropped entirely, not repaired.
enum class Restore {
    Whole,              // a valid stack whose top shows the breakdown
    EmptyList,          // []
    TopMissing,         // top state not in the table
    TopExcluded,        // top state shows the excluded (blank) screen
    LowerStateNull,     // an entry below the top names no state (unknown name)
    LowerStateMissing,  // an entry below the top names a state the table lacks
    InputNull,          // an entry whose input no longer exists
    None,               // no saved stack at all
};

// The name is used twice: printed as it stands when a case fails, and turned into the test's name
// suffix. Two names that differ just in punctuation would collide there.
struct RestoreCase {
    const char* name;
    Restore restore;
    // True when the one-entry history of the initial state is expected; false when the saved list
    // must come back unchanged.
    bool fresh;
};

const RestoreCase restoreCases[] = {
    {"valid stack is used whole", Restore::Whole, false},
    {"empty list starts fresh", Restore::EmptyList, true},
    {"top state missing starts fresh", Restore::TopMissing, true},
    {"top on the excluded screen starts fresh", Restore::TopExcluded, true},
    {"lower entry without state starts fresh", Restore::LowerStateNull, true},
    {"lower entry with a state not in the table starts fresh", Restore::LowerStateMissing, true},
    {"entry without input starts fresh", Restore::InputNull, true},
    {"no saved stack starts fresh", Restore::None, true},
};

// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of RestoreCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartRestore : public EngineTest, public ::testing::WithParamInterface<RestoreCase> {};
}

TEST_P(StartRestore, InstallsTheStackOrTheFreshHistory)
{
    const RestoreCase& c = GetParam();
    const CommandIdentity* start = CommandIdentity::START_UP;
    const CommandIdentity* next = EngineKeys::it().next;
    const CommandIdentity* autoForward = CommandIdentity::AUTO_FORWARD;
    // Ordered from bottom to top: the last element is the current state, here the breakdown.
    const QList<BackTrack> whole{BackTrack(k.chapters, start), BackTrack(k.transit, next),
                                 BackTrack(k.breakdown, autoForward)};
    // Stays without a value for Restore::None, which keeps "no saved stack" apart from a list that
    // exists but is empty. Both must lead to the fresh history.
    std::optional<QList<BackTrack>> saved;
    switch (c.restore) {
    case Restore::Whole:
        saved = whole;
        break;
    case Restore::EmptyList:
        saved = QList<BackTrack>{};
        break;
    case Restore::TopMissing:
        saved = QList<BackTrack>{BackTrack(k.chapters, start), BackTrack(k.ghost, next)};
        break;
    case Restore::TopExcluded:
        // The same transit entry is accepted beneath the top in `whole`; its place on top is what
        // makes this list unusable.
        saved = QList<BackTrack>{BackTrack(k.chapters, start), BackTrack(k.transit, next)};
        break;
    case Restore::LowerStateNull:
        // The top is the valid breakdown entry, so checking the top alone would accept this list.
        // The lower entries have to be checked as well.
        saved = QList<BackTrack>{BackTrack(nullptr, start), BackTrack(k.breakdown, autoForward)};
        break;
    case Restore::LowerStateMissing:
        saved = QList<BackTrack>{BackTrack(k.ghost, start), BackTrack(k.breakdown, autoForward)};
        break;
    case Restore::InputNull:
        saved = QList<BackTrack>{BackTrack(k.chapters, start), BackTrack(k.breakdown, nullptr)};
        break;
    case Restore::None:
        break;
    }

    // The second argument names the view that the top state must not show.
    machine->start(saved, k.blankView);

    EXPECT_TRUE(machine->isStarted());
    if (c.fresh) {
        EXPECT_EQ(pushed, QList<const ViewClass*>{k.chapterView});
        EXPECT_EQ(machine->history(), QList<BackTrack>{BackTrack(k.chapters, start)});
    } else {
        // Just the top entry's view is pushed; the two entries beneath it come back in the history
        // without being shown.
        EXPECT_EQ(pushed, QList<const ViewClass*>{k.breakdownView});
        EXPECT_EQ(machine->history(), whole);
    }
    // Installing a history is not a transition: nothing stays in progress and no finish is
    // reported, whichever way the start went.
    EXPECT_FALSE(machine->isInProgress());
    EXPECT_EQ(finishedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, StartRestore, ::testing::ValuesIn(restoreCases),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) {
                             // googletest accepts letters, digits and underscores in these names,
                             // so "valid stack is used whole" becomes "valid_stack_is_used_whole".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(EngineTest, SecondStartChangesNothing)
{
    machine->start();
    // The setup state differs from the initial one, so a second start that took effect would show
    // in both checks below.
    machine->start(QList<BackTrack>{BackTrack(k.setup, CommandIdentity::START_UP)});
    EXPECT_EQ(pushed, QList<const ViewClass*>{k.chapterView});
    EXPECT_EQ(machine->currentState(), k.chapters);
}

TEST_F(EngineTest, InitialStateMissingFromTheTableLeavesTheMachineUnstarted)
{
    makeMachine(k.ghost);
    // An empty list asks for the fresh history, and that cannot be installed either, because its
    // state is not in the table.
    machine->start(QList<BackTrack>{});
    EXPECT_FALSE(machine->isStarted());
    EXPECT_TRUE(pushed.isEmpty());
    EXPECT_TRUE(machine->history().isEmpty());
    LogCapture log;
    EXPECT_FALSE(machine->newInput(CommandIdentity::AUTO_FORWARD));
    EXPECT_TRUE(log.contains("Rejected input '<auto>' because the state machine stack is invalid."));
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(EngineTest, HistoryWriteWithNoneInstallsTheFreshHistory)
{
    machine->setHistory(std::nullopt);
    EXPECT_EQ(machine->history(), QList<BackTrack>{BackTrack(k.chapters, CommandIdentity::START_UP)});
    EXPECT_EQ(machine->peekHistory(), BackTrack(k.chapters, CommandIdentity::START_UP));
    EXPECT_EQ(machine->peekBeneath(), std::nullopt);
    // Same state, different input: the two entries can be told apart by the input alone, which
    // lets the pops below show that the last one pushed leaves first.
    machine->pushHistory(BackTrack(k.chapters, CommandIdentity::AUTO_FORWARD));
    EXPECT_EQ(machine->peekBeneath(), BackTrack(k.chapters, CommandIdentity::START_UP));
    EXPECT_EQ(machine->popHistory(), BackTrack(k.chapters, CommandIdentity::AUTO_FORWARD));
    EXPECT_EQ(machine->popHistory(), BackTrack(k.chapters, CommandIdentity::START_UP));
    // Popping an empty history yields no value, and the current state is then null.
    EXPECT_EQ(machine->popHistory(), std::nullopt);
    EXPECT_EQ(machine->currentState(), nullptr);
    EXPECT_FALSE(machine->isStarted());
}
