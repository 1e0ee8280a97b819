/*
 * Builds the controller of each app type in kSizes through ControllerHarness and checks its
 * finished tables without playing a step. The parameterised test makes two passes over the states:
 * the first counts rows and collects the defined states, the second uses that set to check where
 * shifts lead and looks up the production behind each reduce. The last test covers the full suite
 * alone: which states share a view and how the state list begins.
 */
#include "ControllerHarness.h"

#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "controller/ProductionIdentity.h"
#include "controller/ReduceStateTransition.h"
#include "controller/ShiftStateTransition.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/StateMachine.h"
#include "controller/UnshiftStateTransition.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/view/JRVSuiteViewIdentity.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct TableSizes {
    const char* appType;
    int states;
    int screens;
    int maps;
    int rows;
    const char* initial;  // nullptr: no state
    int productions;
};

// jrvnowhere is the case without an initial state: it still has one state and two screens, but its
// nullptr sends the test down the branch that expects S::NONE and an empty history.
const TableSizes kSizes[] = {
    {"jrvsuite", 48, 44, 60, 186, "Suite Splash", 45}, {"jrvnalve", 14, 12, 14, 47, "RN Splash", 11},
    {"jrvbresk", 16, 12, 16, 57, "FC Splash", 13},     {"jrvosket", 17, 12, 17, 62, "MC Splash", 16},
    {"jrvtemric", 12, 10, 12, 43, "FE Splash", 11},    {"jrvnowhere", 1, 2, 1, 1, nullptr, 2},
};

class ControllerTables : public ::testing::TestWithParam<TableSizes> {};

}  // namespace

TEST_P(ControllerTables, MatchTheCountsAndKeepShiftsInsideTheAppType)
{
    const TableSizes& sizes = GetParam();
    ControllerHarness harness(sizes.appType);
    JRVSuite& controller = harness.controller();

    EXPECT_EQ(controller.states().size(), sizes.states);
    EXPECT_EQ(controller.registeredViewCount(), sizes.screens);
    EXPECT_EQ(controller.transitionMapCount(), sizes.maps);
    EXPECT_EQ(controller.productionCount(), sizes.productions);
    int rows = 0;
    QSet<const StateIdentity*> defined;
    for (const State& state : controller.states()) {
        // Checked before the insert, because the set would silently swallow a second definition of
        // the same state.
        EXPECT_FALSE(defined.contains(state.state())) << state.state()->name().toStdString();
        defined.insert(state.state());
        rows += int(state.transitions().size());
        EXPECT_NE(state.view(), nullptr) << state.state()->name().toStdString();
    }
    EXPECT_EQ(rows, sizes.rows);

    for (const State& state : controller.states()) {
        for (auto it = state.transitions().cbegin(); it != state.transitions().cend(); ++it) {
            // A shift may lead to a state that comes later in the list, which is why the set is
            // filled in a loop of its own first. A row that is neither shift nor reduce counts
            // towards the rows but gets no check here.
            if (auto* shift = dynamic_cast<const ShiftStateTransition*>(it.value().get())) {
                EXPECT_TRUE(defined.contains(shift->nextState()))
                    << state.state()->name().toStdString() << " --" << it.key()->name().toStdString() << "--> "
                    << shift->nextState()->name().toStdString();
                EXPECT_NE(shift->animation(), nullptr);
            }
            if (auto* reduce = dynamic_cast<const ReduceStateTransition*>(it.value().get())) {
                EXPECT_NE(controller.stateMachine().lookupProduction(reduce->production()), nullptr)
                    << state.state()->name().toStdString() << " --" << it.key()->name().toStdString() << "--> "
                    << reduce->production()->name().toStdString();
            }
        }
    }

    if (sizes.initial) {
        EXPECT_EQ(controller.stateMachine().initialState()->name(), sizes.initial);
        // An ASSERT, since first() on the next line needs an entry.
        ASSERT_EQ(controller.stateMachine().history().size(), 1);
        EXPECT_EQ(controller.stateMachine().history().first().input(), CommandIdentity::START_UP);
    } else {
        EXPECT_EQ(controller.stateMachine().initialState(), S::NONE);
        EXPECT_TRUE(controller.stateMachine().history().isEmpty());
    }
    // Every key has its driver, rows or not.
    for (const StandardAnimationIdentity* key : StandardAnimationIdentity::all())
        EXPECT_NE(controller.driver(key), nullptr) << key->name().toStdString();
}

// The app type becomes the last part of the test name; googletest accepts only letters, digits and
// underscores there and wants each name once.
INSTANTIATE_TEST_SUITE_P(EveryAppType, ControllerTables, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.appType); });

TEST(ControllerTables, TransitStatesShowTheBlankScreenAndOuterScreensServeTwoStates)
{
    ControllerHarness harness("jrvsuite");
    JRVSuite& controller = harness.controller();
    const ViewClass* blank = controller.viewClass(JRVSuiteViewIdentity::NONE);
    const QSet<const StateIdentity*> transit{
        S::RN_CH_2_BD,       S::RN_BD_2_CARD, S::RN_END_OF_STUDY, S::FC_CH_2_BD,
        S::FC_BD_2_CARD,     S::FC_GOOD_PILE, S::FC_BAD_PILE,     S::MC_CH_2_BD,
        S::MC_BD_2_CARD,     S::MC_ANSWERED,  S::MC_REVIEW,       S::MC_SUMMARY_2_CARD,
        S::FE_SPLASH_2_CARD, S::FE_ANSWERED,  S::FE_REVIEW,       S::FE_SUMMARY_2_CARD};
    int blanks = 0;
    for (const State& state : controller.states()) {
        // Compares both ways: a listed state with another view fails, and so does an unlisted
        // state on the blank one.
        EXPECT_EQ(state.view() == blank, transit.contains(state.state())) << state.state()->name().toStdString();
        blanks += state.view() == blank;
    }
    // The loop sees only states the controller has, so a listed one missing from the table would
    // go unnoticed without this total: 3 RN, 4 FC, 5 MC and 4 FE states.
    EXPECT_EQ(blanks, 16);
    StateMachine& machine = controller.stateMachine();
    // Pointer equality: both states must hold the one view object, not two alike.
    EXPECT_EQ(machine.lookupState(S::RN_ODD_NOTE)->view(), machine.lookupState(S::RN_EVEN_NOTE)->view());
    EXPECT_EQ(machine.lookupState(S::MC_QUESTION)->view(), machine.lookupState(S::MC_ANSWER)->view());
    // The suite holds no single-app launch, help or about state.
    for (auto* absent : {S::RN_SPLASH, S::FC_HELP, S::FE_ABOUT, S::MC_SPLASH})
        EXPECT_EQ(machine.lookupState(absent), nullptr);
    const QList<State>& states = controller.states();
    // Guards the indexing below, which reads positions 0 to 6.
    ASSERT_GE(states.size(), 7);
    const QList<const StateIdentity*> head{S::CONTACT_US,       S::SUITE_SPLASH, S::SUITE_HELP, S::SUITE_ABOUT,
                                           S::SUITE_APP_SELECT, S::RN_SETUP,     S::RN_CH_NONE};
    for (int i = 0; i < head.size(); ++i)
        EXPECT_EQ(states[i].state(), head[i]);
}
