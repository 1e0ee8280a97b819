/*
 * Builds a state machine over one small fixed table and connects it to fake drivers and a fake
 * navigator, so that a test can send inputs and watch each step. An input reaches newInput, the
 * machine's push signal is recorded and passed on to the main navigator, and the end of an
 * animation comes back as an automatic input through the sink. The sink and the navigators are
 * registered with Animation as shared static state, so they are set when a machine is made and
 * cleared after each test. The machine is built but not started, which leaves a test free to
 * choose its history first.
 */
#pragma once
// A small table for the engine tests:
//
//   Chapters --next/fade--> Transit --<auto>/fade--> Breakdown --next/slide in from right--> PageA
//   Chapters --setup/slide in from bottom--> Setup; Setup, Breakdown: close = unshift
//   Transit: <otua> = unshift; PageA --next/flip left--> PageB; PageB: previous = unshift
//   PageA and PageB both show Outer (an outer study screen with pages OddPage / EvenPage).
//   Chapters: select = a production (registered), unselect = a production not registered;
//   Breakdown: <otua> = the missing production, help = "rewrite" production.
// Ghost is a state key that is not in the table.
#include "CommandIdentity.h"
#include "EngineDoubles.h"
#include "IdentityAliases.h"
#include "LogCapture.h"
#include "controller/ReduceStateTransition.h"
#include "controller/ShiftStateTransition.h"
#include "controller/StandardAnimationIdentity.h"
#include "controller/StateMachine.h"
#include "controller/UnshiftStateTransition.h"

#include <gtest/gtest.h>
#include <memory>

// The tests compare keys, inputs and view classes by pointer, so everything has to read the single
// set handed out by it() and not build another.
struct EngineKeys {
    const StateIdentity* chapters = TestStateIdentity::make("T Chapters");
    const StateIdentity* transit = TestStateIdentity::make("T Transit");
    const StateIdentity* breakdown = TestStateIdentity::make("T Breakdown");
    const StateIdentity* setup = TestStateIdentity::make("T Setup");
    const StateIdentity* pageA = TestStateIdentity::make("T Page A");
    const StateIdentity* pageB = TestStateIdentity::make("T Page B");
    const StateIdentity* ghost = TestStateIdentity::make("T Ghost");
    // The engine's own inputs are CommandIdentity's; the table's commands are these.
    const CommandIdentity* next = TestCommandIdentity::make("T next");
    const CommandIdentity* prev = TestCommandIdentity::make("T previous");
    const CommandIdentity* close = TestCommandIdentity::make("T close");
    const CommandIdentity* setupInput = TestCommandIdentity::make("T setup");
    const CommandIdentity* help = TestCommandIdentity::make("T help");
    const CommandIdentity* selectInput = TestCommandIdentity::make("T select");
    const CommandIdentity* unselectInput = TestCommandIdentity::make("T unselect");
    const ProductionIdentity* select = TestProductionIdentity::make("T select");
    const ProductionIdentity* missing = TestProductionIdentity::make("T missing");
    const ProductionIdentity* rewrite = TestProductionIdentity::make("T rewrite");
    const ViewClass* chapterView = TestViewIdentity::makeClass("T Chapter View");
    const ViewClass* blankView = TestViewIdentity::makeClass("T None");
    const ViewClass* breakdownView = TestViewIdentity::makeClass("T Breakdown View");
    const ViewClass* setupView = TestViewIdentity::makeClass("T Setup View");
    const ViewClass* outerView = TestViewIdentity::makeClass("T Outer View");
    const ViewClass* oddPage = TestViewIdentity::makeClass("T Odd Page");
    const ViewClass* evenPage = TestViewIdentity::makeClass("T Even Page");

    static const EngineKeys& it()
    {
        // Created on the first call and not deleted, so the pointers stay good for table functions
        // and fixtures alike until the process ends.
        static const EngineKeys* keys = new EngineKeys;
        return *keys;
    }
};

class EngineTest : public ::testing::Test {
protected:
    const EngineKeys& k = EngineKeys::it();
    // The machine holds the addresses of these drivers, so a test can change a driver or read its
    // calls after the machine is built.
    FakeAnimation fade{500};
    FakeAnimation slide{300};
    FakeAnimation flip{1000};
    FakeNavigator mainNavigator;
    int finishedCount = 0;
    QList<const ViewClass*> pushed;
    // What select does; true by default.
    std::function<bool(StateMachine&, const CommandIdentity*, const QVariant&)> selectBody =
        [](StateMachine&, const CommandIdentity*, const QVariant&) { return true; };
    std::function<bool(StateMachine&, const CommandIdentity*, const QVariant&)> rewriteBody =
        [](StateMachine&, const CommandIdentity*, const QVariant&) { return true; };
    // The body is looked up on each call. A test can therefore assign a new selectBody after the
    // machine has been built with this production's address.
    LambdaProduction selectProduction{
        [this](StateMachine& m, const CommandIdentity* i, const QVariant& v) { return selectBody(m, i, v); }};
    LambdaProduction rewriteProduction{
        [this](StateMachine& m, const CommandIdentity* i, const QVariant& v) { return rewriteBody(m, i, v); }};
    // Declared after the drivers, the productions and the main navigator, because members are
    // destroyed in reverse order and the machine must go before what it points to.
    std::unique_ptr<StateMachine> machine;
    // Designates as the controller's input does: an automatic input (a change has ended) drops
    // the designation, a navigator given sets it.
    LambdaInputSink sink{[this](const CommandIdentity* input, INavigator* navigator, const QVariant& info) {
        // Dropping comes before setting. With the order reversed, an automatic input that names a
        // navigator would lose it again at once.
        if (CommandIdentity::isAutomatic(input))
            Animation::setInnerNavigator(nullptr);
        if (navigator != nullptr)
            Animation::setInnerNavigator(navigator);
        // The designation has to be settled by now, because a step started inside newInput plays
        // in whichever navigator is designated at that moment.
        return machine->newInput(input, info);
    }};

    static std::shared_ptr<const StateTransition> shift(const StateIdentity* next, const AnimationIdentity* animation)
    {
        return std::make_shared<ShiftStateTransition>(next, animation);
    }
    static std::shared_ptr<const StateTransition> unshift() { return std::make_shared<UnshiftStateTransition>(); }
    // The row holds just the production's key, which is looked up when the input arrives. That is
    // why a key without a registered production can stand in the table.
    static std::shared_ptr<const StateTransition> reduce(const ProductionIdentity* production)
    {
        return std::make_shared<ReduceStateTransition>(production);
    }

    // Rows for automatic inputs make a state one that is passed through. After "next" on chapters
    // the first fade ends with AUTO_FORWARD, which moves transit on to breakdown; breakdown has no
    // AUTO_FORWARD row, so the chain stops there.
    QList<State> table() const
    {
        return {
            State(k.chapters,
                  {{k.next, shift(k.transit, Anim::FADE)},
                   {k.setupInput, shift(k.setup, Anim::SLIDE_IN_BOTTOM)},
                   {k.selectInput, reduce(k.select)},
                   {k.unselectInput, reduce(k.missing)}},
                  k.chapterView),
            State(k.transit,
                  {{CommandIdentity::AUTO_FORWARD, shift(k.breakdown, Anim::FADE)},
                   {CommandIdentity::AUTO_REVERSE, unshift()}},
                  k.blankView),
            State(k.breakdown,
                  {{k.close, unshift()},
                   {k.next, shift(k.pageA, Anim::SLIDE_IN_RIGHT)},
                   {CommandIdentity::AUTO_REVERSE, reduce(k.missing)},
                   {k.help, reduce(k.rewrite)}},
                  k.breakdownView),
            State(k.setup, {{k.close, unshift()}}, k.setupView),
            State(k.pageA, {{k.next, shift(k.pageB, Anim::FLIP_LEFT)}, {k.close, unshift()}}, k.outerView),
            State(k.pageB, {{k.prev, unshift()}, {k.close, unshift()}}, k.outerView),
        };
    }

    // Tests call start() themselves, some of them with a history of their own.
    void SetUp() override { makeMachine(k.chapters); }
    // Animation's static pointers refer to members of this fixture, so they are cleared while
    // those members still exist; otherwise the next test would find them dangling.
    void TearDown() override
    {
        Animation::setMainApp(nullptr);
        Animation::setNavigator(nullptr);
        Animation::setInnerNavigator(nullptr);
    }

    // Also resets the records, so counts start from zero for the new machine. Tests that construct
    // a machine directly skip the push connection below, and no screens appear for them.
    void makeMachine(const StateIdentity* initial)
    {
        machine = std::make_unique<StateMachine>(
            initial, table(), StateMachine::Productions{{k.select, &selectProduction}, {k.rewrite, &rewriteProduction}},
            StateMachine::Animations{{Anim::FADE, &fade},
                                     {Anim::SLIDE_IN_BOTTOM, &slide},
                                     {Anim::SLIDE_IN_RIGHT, &slide},
                                     {Anim::FLIP_LEFT, &flip}});
        finishedCount = 0;
        pushed.clear();
        QObject::connect(machine.get(), &StateMachine::finished, [this]() { ++finishedCount; });
        // The view gets the sink as its data, so what a screen submits takes the same route as the
        // automatic inputs.
        QObject::connect(machine.get(), &StateMachine::push, [this](const ViewEvent& event) {
            pushed.append(event.viewClass());
            mainNavigator.pushView(event.viewClass(), &sink);
        });
        Animation::setMainApp(&sink);
        Animation::setNavigator(&mainNavigator);
    }

    // The states of the history, bottom first.
    QList<const StateIdentity*> states() const
    {
        QList<const StateIdentity*> result;
        for (const BackTrack& entry : machine->history())
            result.append(entry.state());
        return result;
    }
};
