/*
 * Drives the suite's controller through ControllerHarness and compares the state name, the active
 * screen and the saved navigation stack with what each input should leave. The tests walk forward
 * and back, start from stacks written beforehand, and send input that is refused or comes during
 * an animation. Errors are thrown from listeners of the state machine's finished signal, which run
 * inside the input that ended the chain. The session belongs to the shared AppModel, so a test
 * that needs one starts it itself.
 */
#include "ControllerHarness.h"
#include "Flow.h"
#include "LogCapture.h"
#include "ScopedHook.h"

#include "AppError.h"
#include "AppErrorIdentity.h"
#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "Resource.h"
#include "controller/Animation.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/NetworkInterfaces.h"
#include "suite/model/AppModel.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(ControllerFlow, LaunchHelpAboutAndContactComeBackWithBack)
{
    ControllerHarness harness("jrvsuite");
    harness.start();
    EXPECT_EQ(harness.stateName(), "Suite Splash");
    EXPECT_EQ(harness.activeScreen(), "Suite Splash");
    Flow flow(harness);
    flow.step(press("help", C::HELP, B::HELP, "Suite Help", "Suite Help"));
    // Each entry joins a state to the name of the command that led to it, with <start> for the
    // launch state. The restore cases further down write their stacks in the same form.
    EXPECT_EQ(harness.savedStack(), (QStringList{"Suite Splash|<start>", "Suite Help|help"}));
    flow.step(press("about", C::ABOUT, B::ABOUT, "Suite About", "Suite About"));
    // About was opened from Help, so the first CLOSE leads to Help and the second to the splash.
    // The stack is then down to its launch entry: going back removes entries and adds none.
    flow.step(press("back", C::CLOSE, nullptr, "Suite Help", "Suite Help"));
    flow.step(press("back", C::CLOSE, nullptr, "Suite Splash", "Suite Splash"));
    EXPECT_EQ(harness.savedStack(), QStringList{"Suite Splash|<start>"});
    flow.step(press("contact", C::CONTACT, B::CONTACT_US, "Contact Us", "Contact Us"));
    EXPECT_EQ(harness.savedStack(), (QStringList{"Suite Splash|<start>", "Contact Us|contact"}));
    flow.step(press("close", C::CLOSE, B::CLOSE, "Suite Splash", "Suite Splash"));
    EXPECT_EQ(harness.savedStack(), QStringList{"Suite Splash|<start>"});
    flow.step(press("start", C::START, B::START, "Suite App Select", "Suite App Select"));
    flow.step(press("close", C::CLOSE, B::CLOSE, "Suite Splash", "Suite Splash"));
    // SETUP (the MENU key) has no row on a launch screen: refused, nothing moves.
    flow.step(press("menu key", C::SETUP, nullptr, "Suite Splash", "Suite Splash", false));
    EXPECT_EQ(harness.savedStack(), QStringList{"Suite Splash|<start>"});
}

TEST(ControllerFlow, BackOnALaunchScreenRaisesExitAndSavesNothing)
{
    for (const char* appType : {"jrvnalve"}) {
        ControllerHarness harness(appType);
        JRVSuite& controller = harness.controller();
        // The spy has to exist before the press, since it counts only what is emitted after it is
        // made.
        QSignalSpy exits(&controller, &JRVSuite::exit);
        EXPECT_TRUE(harness.press(C::CLOSE));
        EXPECT_EQ(exits.count(), 1);
        // The press is accepted and raises exit, yet not even the launch entry is written to the
        // saved stack.
        EXPECT_TRUE(harness.savedStack().isEmpty());
        EXPECT_EQ(harness.stateName(), "RN Splash");
    }
}

TEST(ControllerFlow, SetupOpensFromAChapterListAndClosesBackToIt)
{
    ControllerHarness harness("jrvsuite");
    Flow flow(harness);
    flow.step(press("start", C::START, B::START, "Suite App Select", "Suite App Select"));
    // The RN chapter list is a study state and needs a session, which the tile's function starts;
    // the StudyStateWithoutSession case below shows such a state turned down for want of one. The
    // state (RN Chapter None) and its screen (RN Chapter) have different names.
    flow.step(screenSubmit("review notes tile", C::START_RN, "RN Chapter None", "RN Chapter",
                           [] { AppModel::it().startNewSession(JRVSuiteApplicationIdentity::JRV_NALVE); }));
    flow.step(press("menu key", C::SETUP, nullptr, "RN Setup", "RN Setup"));
    flow.step(press("apply", C::CLOSE, B::APPLY, "RN Chapter None", "RN Chapter"));
    // Setup leaves no trace once closed: the chapter list is on top again, still with the command
    // that first opened it and not with CLOSE.
    EXPECT_EQ(harness.savedStack(),
              (QStringList{"Suite Splash|<start>", "Suite App Select|start", "RN Chapter None|start RN"}));
    EXPECT_EQ(harness.controller().stateMachine().stopState(), nullptr);
}

namespace {
// One start of the app with what was saved before it, and the state and screen it must come up on.
// GoogleTest makes the name part of the test's own name, so it must be unique and hold only
// letters and digits.
struct RestoreCase {
    const char* name;
    const char* appType;
    // Bottom entry first; the last one is the state the start tries to show.
    QStringList saved;
    bool withSession;
    const char* state;
    const char* screen;
};
}  // namespace

class ControllerRestore : public ::testing::TestWithParam<RestoreCase> {};

// A stack whose top cannot be shown is not cut back to a lower entry: TransitTop has MC Chapter
// Some beneath its refused top, yet the start is expected on Suite Splash, the launch screen.
TEST_P(ControllerRestore, StartsOnTheSavedTopOnlyWhenItCanBeShown)
{
    const RestoreCase& c = GetParam();
    ControllerHarness harness(c.appType);
    if (c.withSession) {
        const auto* app = JRVSuiteApplicationIdentity::lookup(c.appType);
        // The suite's own type is swapped for JRV_OSKET, the application whose MC states the
        // session cases have in their stacks. Any other type gets a session of its own.
        AppModel::it().startNewSession(
            app == JRVSuiteApplicationIdentity::JRV_SUITE ? JRVSuiteApplicationIdentity::JRV_OSKET : app);
        AppModel::it().saveAppState({});
    }
    // The stack must be in place before start(), because the start is what chooses the state from
    // it.
    harness.writeSavedStack(c.saved);
    harness.start();
    EXPECT_EQ(harness.stateName(), c.state);
    EXPECT_EQ(harness.activeScreen(), c.screen);
}

// The bad stacks differ from good ones in one respect each. In UnknownCommand the state is valid
// and only the command is misspelt; correcting "hlep" would turn it into ValidTop.
// StateOfAnotherAppType gives MC states to jrvtemric, which falls back to its own FE Splash.
INSTANTIATE_TEST_SUITE_P(
    SavedStacks, ControllerRestore,
    ::testing::Values(
        RestoreCase{
            "ValidTop", "jrvsuite", {"Suite Splash|<start>", "Suite Help|help"}, false, "Suite Help", "Suite Help"},
        RestoreCase{"StudyTopWithSession",
                    "jrvsuite",
                    {"Suite Splash|<start>", "Suite App Select|start", "MC Chapter None|start MC"},
                    true,
                    "MC Chapter None",
                    "MC Chapter"},
        RestoreCase{"TransitTop",
                    "jrvsuite",
                    {"Suite Splash|<start>", "Suite App Select|start", "MC Chapter None|start MC",
                     "MC Chapter Some|select", "MC Chapter to Breakdown|next"},
                    true,
                    "Suite Splash",
                    "Suite Splash"},
        RestoreCase{"UnknownName",
                    "jrvsuite",
                    {"Suite Splash|<start>", "Suite Nowhere|help"},
                    false,
                    "Suite Splash",
                    "Suite Splash"},
        RestoreCase{"UnknownCommand",
                    "jrvsuite",
                    {"Suite Splash|<start>", "Suite Help|hlep"},
                    false,
                    "Suite Splash",
                    "Suite Splash"},
        RestoreCase{"StateOfAnotherAppType",
                    "jrvtemric",
                    {"MC Splash|<start>", "MC Help|help"},
                    false,
                    "FE Splash",
                    "FE Splash"},
        RestoreCase{
            "SuiteReadsSingleAppLaunch", "jrvsuite", {"RN Splash|<start>"}, false, "Suite Splash", "Suite Splash"},
        RestoreCase{"StudyStateWithoutSession",
                    "jrvsuite",
                    {"Suite Splash|<start>", "Suite App Select|start", "RN Chapter None|start RN"},
                    false,
                    "Suite Splash",
                    "Suite Splash"},
        RestoreCase{"EmptyTable", "jrvosket", {}, false, "MC Splash", "MC Splash"}),
    [](const auto& info) { return std::string(info.param.name); });

// With an unknown app type the state machine has no valid stack, so start() shows no screen. Even
// CLOSE, which elsewhere goes back or raises exit, returns false and logs the reason.
TEST(ControllerFlow, AppTypeOutsideTheFiveShowsNothingAndRefusesEverything)
{
    ControllerHarness harness("jrvnowhere");
    LogCapture log;
    harness.start();
    EXPECT_EQ(harness.activeScreen(), "");
    EXPECT_FALSE(harness.controller().submitInput(C::CLOSE));
    EXPECT_TRUE(log.contains("Rejected input 'close' because the state machine stack is invalid."));
}

TEST(ControllerFlow, InnerNavigatorIsClearedAfterARefusedInput)
{
    ControllerHarness harness("jrvsuite");
    harness.start();
    FakeNavigator inner;
    EXPECT_FALSE(harness.controller().submitInput(C::NEXT, &inner));
    // Animation holds the navigator in shared state, while inner is a local of this test: a
    // pointer kept after the refusal would outlive the object.
    EXPECT_EQ(Animation::innerNavigator(), nullptr);
}

TEST(ControllerFlow, DuringAnAnimationANavigatorStaysDesignatedAndNopSavesTheStack)
{
    ControllerHarness harness("jrvsuite");
    harness.start();
    JRVSuite& controller = harness.controller();
    // Submitted directly and not settled, so the animation to Help is still running when the next
    // inputs arrive.
    ASSERT_TRUE(controller.submitInput(C::HELP));
    ASSERT_TRUE(harness.isBusy());

    FakeNavigator inner;
    EXPECT_FALSE(controller.submitInput(C::NEXT, &inner));
    // The input is refused as in the test before, but while an animation runs the navigator given
    // with it stays set.
    EXPECT_EQ(Animation::innerNavigator(), &inner);

    QSignalSpy finished(&controller.stateMachine(), &StateMachine::finished);
    // NOP returns false and still ends the running chain: finished comes once, and Help is in the
    // saved stack before the animation has been settled.
    EXPECT_FALSE(controller.submitInput(CommandIdentity::NOP));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(harness.savedStack(), (QStringList{"Suite Splash|<start>", "Suite Help|help"}));
    // Cleared by hand before settling, as inner is a local and nothing above has taken it out
    // again.
    Animation::setInnerNavigator(nullptr);
    harness.settle();
    EXPECT_EQ(harness.stateName(), "Suite Help");
    EXPECT_EQ(harness.activeScreen(), "Suite Help");
}

TEST(ControllerFlow, AnErrorInAStepIsReportedAndLeavesTheAppIdle)
{
    ControllerHarness harness("jrvsuite");
    JRVSuite& controller = harness.controller();
    QSignalSpy errors(&controller, &JRVSuite::errorRaised);
    // An error that escapes the end of a chain (here: a listener of "finished") must not
    // leave the engine busy, and the app must take the next press.
    bool armed = true;
    QObject::connect(&controller.stateMachine(), &StateMachine::finished, &controller, [&armed] {
        // The exchange disarms the listener before it throws, so the CLOSE pressed later can end
        // its own chain without an error.
        if (std::exchange(armed, false))
            throw std::runtime_error("disk on fire");
    });
    LogCapture log;
    // The press still counts as accepted and the state is Help: the error came after the step was
    // made, and the step stands.
    EXPECT_TRUE(harness.press(C::HELP, B::HELP));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(log.contains("disk on fire"));
    EXPECT_FALSE(harness.isBusy());
    EXPECT_EQ(harness.stateName(), "Suite Help");
    EXPECT_TRUE(harness.press(C::CLOSE));
    EXPECT_EQ(harness.stateName(), "Suite Splash");
}

TEST(ControllerFlow, AnEscapedErrorIsLoggedWithItsKindInputAndStateAndShownWithAText)
{
    const QString problems = Resource::it().getString(QStringLiteral("error.problemsEncountered"));
    const AppError record(QStringLiteral("Record:write"), AppErrorIdentity::MISSING_DATABASE_RECORD, {"x", "1"});
    // An AppError brings its own location; the other kinds are reported under
    // JRVSuite:submitInput. The shown text is what errorRaised carries, the logged text what
    // closes the log line, and for the AppError they differ by " [x (1)]".
    const struct {
        std::function<void()> raise;
        QString kind;
        QString location;
        QString shown;
        QString logged;
    } cases[] = {
        // The record's kind and key are in the log line, not in what the person reads.
        {[&] { throw record; }, "AppError", "Record:write", record.message(), record.message() + " [x (1)]"},
        {[] { throw std::logic_error("bad turn"); }, "std::logic_error", "JRVSuite:submitInput", "bad turn",
         "bad turn"},
        // Nothing to say of its own: the user still reads a sentence, never an empty alert.
        {[] { throw std::runtime_error(""); }, "std::runtime_error", "JRVSuite:submitInput", problems, problems},
        {[] { throw 7; }, "unknown exception", "JRVSuite:submitInput", problems, problems},
    };
    ControllerHarness harness("jrvsuite");
    JRVSuite& controller = harness.controller();
    const std::function<void()>* raise = nullptr;
    // The end of a chain runs inside the input that ended it: the refused input ends one at once.
    QObject::connect(&controller.stateMachine(), &StateMachine::finished, &controller, [&raise] {
        // The pointer is emptied before the call, so each case throws once and the HELP press at
        // the end meets no error.
        if (raise)
            std::exchange(raise, nullptr)->operator()();
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // Spy and log are made anew for each case, so the counts of one below start from zero.
        QSignalSpy errors(&controller, &JRVSuite::errorRaised);
        LogCapture log;
        raise = &c.raise;
        EXPECT_FALSE(controller.submitInput(CommandIdentity::NOP, nullptr,
                                            QVariant::fromValue(JRVSuiteAnswerChoiceIdentity::B)));
        const QStringList lines = log.matching("ERROR   [JRVSuite:submitInput]");
        ASSERT_EQ(lines.size(), 1) << log.lines().join('\n').toStdString();
        // For the logic_error the line must end with: [JRVSuite:submitInput] std::logic_error on
        // input 'no operation' in state 'Suite Splash' with 'B': bad turn. The 'B' comes from the
        // answer choice passed along with the input.
        EXPECT_TRUE(
            lines[0].endsWith(QStringLiteral("[%1] %2 on input 'no operation' in state 'Suite Splash' with 'B': %3")
                                  .arg(c.location, c.kind, c.logged)))
            << lines[0].toStdString();
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors[0][0].toString(), c.location);
        EXPECT_EQ(errors[0][1].toString(), c.shown);
        EXPECT_FALSE(harness.isBusy());
    }
    EXPECT_TRUE(harness.press(C::HELP, B::HELP));
    EXPECT_EQ(harness.stateName(), "Suite Help");
}

// A desktop on a working wired connection was told it had none, for its interface is neither
// wifi nor mobile: any active interface counts but the loopback.
TEST(ControllerFlow, InternetConnectionNeedsAnActiveInterfaceOtherThanTheLoopback)
{
    ControllerHarness harness("jrvsuite");
    JRVSuite& controller = harness.controller();
    using I = NetworkInterfaces::Interface;
    // One active interface is enough, whatever the inactive ones are, and an empty list means no
    // connection. The loopback is left out in either spelling, "loopback" or "Loopback".
    const struct {
        QList<I> interfaces;
        bool expected;
    } cases[] = {
        {{{"WiFi", false}, {"mobile", true}}, true},
        {{{"ethernet", true}}, true},
        {{{"loopback", true}, {"ethernet", false}}, false},
        {{{"Loopback", true}}, false},
        {{}, false},
        {{{"wifi", true}}, true},
    };
    for (const auto& c : cases) {
        ScopedHook interfaces(&NetworkInterfaces::setProvider, [&] { return c.interfaces; });
        EXPECT_EQ(controller.isInternetConnection(), c.expected);
    }
}
