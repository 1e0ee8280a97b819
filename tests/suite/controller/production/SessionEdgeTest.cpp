/*
 * Covers the ends of a study session across the apps, both standalone and inside the suite: an
 * emptied chapter selection, leaving the summary, closing a setup screen with nothing beneath it,
 * and exiting from the launch screen. The chapter list tests press their way forward from the
 * start. The others write a saved stack first and let the harness start from it, which puts the
 * machine deep in a session without walking there. Results are read from the live history, the
 * saved stack, the log and the chapter rows of the session.
 */
#include "ControllerHarness.h"
#include "Flow.h"
#include "LogCapture.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/FCModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {

// One app whose chapter list is tested. appType selects what the harness runs as, and app differs
// from it just in the suite cases, where the study app is reached through a tile. The prefix forms
// the state and screen names, so "FC" gives "FC Chapter None".
struct ListCase {
    const char* name;
    const char* appType;
    const char* app;     // the study app whose list is used
    const char* prefix;  // "RN", "FC", "MC"
};

class ChapterLists : public ::testing::TestWithParam<ListCase> {};

// Like a press, a tick is one flow step. Here the screen is a parameter as well, because the list
// screen depends on the app under test.
FlowStep tick(int chapter, bool on, const QString& state, const QString& screen)
{
    return FlowStep{QStringLiteral("%1 chapter %2").arg(on ? "tick" : "untick").arg(chapter),
                    [=](ControllerHarness& h) { return tapChapter(h, chapter, on); }, state, screen};
}

}  // namespace

TEST_P(ChapterLists, SelectUnselectAndCloseFollowTheSelection)
{
    const ListCase& c = GetParam();
    const QString p = QString::fromLatin1(c.prefix);
    const QString none = p + " Chapter None";
    const QString some = p + " Chapter Some";
    const QString list = p + " Chapter";
    const auto* app = AppId::lookup(c.app);
    // Wrapped in QLatin1String to compare the text; comparing two const char pointers would
    // compare addresses.
    const bool suite = QLatin1String(c.appType) == QLatin1String("jrvsuite");
    ControllerHarness harness(c.appType);
    install();
    LogCapture log;
    Flow flow(harness);

    // In the suite the chapter list lies one screen further away, since an app tile has to be
    // tapped after the start button.
    if (suite) {
        flow.step(press("start", C::START, B::START, "Suite App Select", "Suite App Select"));
        flow.step({"tile", [app](ControllerHarness& h) { return tapTile(h, app); }, none, list});
    } else {
        flow.step(press("start", C::START, B::START, none, list));
    }
    // The stack up to the empty list. For RN in the suite it has three entries, ending in "RN
    // Chapter None|start RN"; for RN standalone it has two, starting at "RN Splash|<start>".
    const QStringList base = suite ? QStringList{"Suite Splash|<start>", "Suite App Select|start", none + "|start " + p}
                                   : QStringList{p + " Splash|<start>", none + "|start " + p};
    // Chapter 1 stays ticked through all three steps, so the state remains Some and the stack
    // keeps a single Some entry however many chapters are ticked.
    for (const FlowStep& step : {tick(1, true, some, list), tick(2, true, some, list), tick(2, false, some, list)}) {
        flow.step(step);
        EXPECT_EQ(harness.savedStack(), base + QStringList{some + "|select"});
    }
    FlowStep untickLast = tick(1, false, none, list);
    // The live state is None again while the saved stack still has Some on top. The next step
    // expects the same stack, because a refused command saves nothing new.
    untickLast.saved = base + QStringList{some + "|select"};
    flow.step(untickLast);
    FlowStep selectNothing{"select with nothing ticked", [](ControllerHarness& h) { return h.submit(C::SELECT); }, none,
                           list, false};
    selectNothing.saved = untickLast.saved;
    flow.step(selectNothing);
    // Matches the production of the current app first and the message second; a count of one shows
    // that the refused SELECT was reported once.
    EXPECT_EQ(log.matching("WARNING [" + p + "ChapterSelectProductio").filter("No chapters are selected.").size(), 1);

    flow.step(tick(1, true, some, list));
    flow.step({"select after the selection went elsewhere",
               [](ControllerHarness& h) {
                   // Removes the chapter from the model without telling the state machine, so the
                   // machine is still in Some when SELECT arrives with an empty selection.
                   sessionModel()->unselectChapter(1);
                   return h.submit(C::SELECT);
               },
               none, list});
    // Unlike the plain untick above, this way back to None is also saved: the Some entry is gone
    // from the stored stack.
    EXPECT_EQ(harness.savedStack(), base);
    EXPECT_TRUE(log.contains("No chapters are selected. Reverting to unselected state."));

    flow.step(tick(1, true, some, list));
    // The id is kept before closing, since the row count afterwards has to be asked for this same
    // session.
    const int session = AppModel::it().sessionId();
    EXPECT_EQ(chapterRows(session), 1);
    const QString target = suite ? QStringLiteral("Suite App Select") : p + " Splash";
    flow.step(press("close", C::CLOSE, B::CLOSE, target, target));
    // Closing removes the list itself as well. For RN in the suite, base loses "RN Chapter
    // None|start RN" and ends in "Suite App Select|start"; standalone, just the splash entry
    // remains.
    EXPECT_EQ(harness.historyNames(), base.mid(0, base.size() - 1));
    EXPECT_EQ(chapterRows(session), 0);
}

// The lambda turns the case name into the test name. GoogleTest accepts letters, digits and
// underscores there and needs the names to be unique, hence RNApp beside RNInSuite.
INSTANTIATE_TEST_SUITE_P(PerApp, ChapterLists,
                         ::testing::Values(ListCase{"RNApp", "jrvnalve", "jrvnalve", "RN"},
                                           ListCase{"FCApp", "jrvbresk", "jrvbresk", "FC"},
                                           ListCase{"MCApp", "jrvosket", "jrvosket", "MC"},
                                           ListCase{"RNInSuite", "jrvsuite", "jrvnalve", "RN"},
                                           ListCase{"FCInSuite", "jrvsuite", "jrvbresk", "FC"},
                                           ListCase{"MCInSuite", "jrvsuite", "jrvosket", "MC"}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// One summary to be left. The stack is listed from the bottom up, and an empty after selects the
// refusal branch of the test.
struct QuitCase {
    const char* name;
    const char* appType;
    const char* app;
    QStringList saved;  // the restored stack, summary on top
    bool quitIsClose;   // the final exam's summary quits on CLOSE
    QStringList after;  // the history afterwards; empty: refused with nothing changed
};

// The part of the stack above the empty chapter list is the same standalone and in the suite, so
// the cases add only what lies beneath it.
const QStringList RN_TO_SUMMARY{"RN Chapter Some|select", "RN Chapter to Breakdown|next", "RN Breakdown|<auto>",
                                "RN Breakdown to Card|next", "RN Summary|close"};
const QStringList FC_TO_SUMMARY{"FC Chapter Some|select", "FC Chapter to Breakdown|next", "FC Breakdown Ordered|<auto>",
                                "FC Breakdown to Card|next", "FC Summary|close"};
const QStringList MC_TO_SUMMARY{"MC Chapter Some|select", "MC Chapter to Breakdown|next", "MC Breakdown Ordered|<auto>",
                                "MC Breakdown to Card|next", "MC Summary|close"};
const QStringList SUITE{"Suite Splash|<start>", "Suite App Select|start"};

class QuitTargets : public ::testing::TestWithParam<QuitCase> {};
}  // namespace

TEST_P(QuitTargets, LeaveTheSummaryForTheLaunchScreenOrTheAppSelection)
{
    const QuitCase& c = GetParam();
    ControllerHarness harness(c.appType);
    install();
    LogCapture log;
    const auto* app = AppId::lookup(c.app);
    // The order of this setup matters. The session must exist before a chapter is selected in it,
    // and the save stores that session for the restart. Saving an empty history leaves no stack
    // rows, so the stack under test is written after it.
    AppModel::it().startNewSession(app);
    // The final exam cases go without a chapter; their stack leads from the start straight to the
    // card.
    if (app != AppId::JRV_TEMRIC)
        CommonModel::modelFor(app)->selectChapter(1);
    const int session = AppModel::it().sessionId();
    AppModel::it().saveAppState({});
    harness.writeSavedStack(c.saved);
    harness.start();
    // Makes sure the restart really restored the whole stack, since the checks below would mean
    // little from another starting point.
    ASSERT_EQ(harness.historyNames(), c.saved);

    // The button has to change together with the command, because the final exam's summary is left
    // with CLOSE where the others use QUIT.
    const bool handled = harness.press(c.quitIsClose ? C::CLOSE : C::QUIT, c.quitIsClose ? B::CLOSE : B::QUIT);
    EXPECT_EQ(handled, !c.after.isEmpty());
    EXPECT_FALSE(harness.isBusy());
    if (c.after.isEmpty()) {
        EXPECT_EQ(harness.historyNames(), c.saved);
        // The filter starts in the middle of the class name, so the same text would fit the
        // summary production of any app.
        EXPECT_EQ(log.matching("ERROR")
                      .filter("QuitSummaryProduction:execute] Failed executing production because the "
                              "history holds no entry of the state")
                      .size(),
                  1);
        return;
    }
    EXPECT_EQ(harness.historyNames(), c.after);
    // The shortened stack must be stored as well, or a restart would bring the summary back.
    EXPECT_EQ(harness.savedStack(), c.after);
    EXPECT_EQ(chapterRows(session), 0);
}

// Leaving cuts the history back to an earlier entry. FCInSuite starts with eight entries and keeps
// two, ending in Suite App Select; FCApp starts with seven and keeps just FC Splash.
INSTANTIATE_TEST_SUITE_P(
    PerApp, QuitTargets,
    ::testing::Values(QuitCase{"RNApp",
                               "jrvnalve",
                               "jrvnalve",
                               QStringList{"RN Splash|<start>", "RN Chapter None|start RN"} + RN_TO_SUMMARY,
                               false,
                               {"RN Splash|<start>"}},
                      QuitCase{"RNInSuite", "jrvsuite", "jrvnalve",
                               SUITE + QStringList{"RN Chapter None|start RN"} + RN_TO_SUMMARY, false, SUITE},
                      QuitCase{"FCApp",
                               "jrvbresk",
                               "jrvbresk",
                               QStringList{"FC Splash|<start>", "FC Chapter None|start FC"} + FC_TO_SUMMARY,
                               false,
                               {"FC Splash|<start>"}},
                      QuitCase{"FCInSuite", "jrvsuite", "jrvbresk",
                               SUITE + QStringList{"FC Chapter None|start FC"} + FC_TO_SUMMARY, false, SUITE},
                      QuitCase{"MCApp",
                               "jrvosket",
                               "jrvosket",
                               QStringList{"MC Splash|<start>", "MC Chapter None|start MC"} + MC_TO_SUMMARY,
                               false,
                               {"MC Splash|<start>"}},
                      QuitCase{"MCInSuite", "jrvsuite", "jrvosket",
                               SUITE + QStringList{"MC Chapter None|start MC"} + MC_TO_SUMMARY, false, SUITE},
                      QuitCase{"FEApp",
                               "jrvtemric",
                               "jrvtemric",
                               {"FE Splash|<start>", "FE Splash to Card|start FE", "FE Summary|close"},
                               true,
                               {"FE Splash|<start>"}},
                      QuitCase{"FEInSuite", "jrvsuite", "jrvtemric",
                               SUITE + QStringList{"FE Splash to Card|start FE", "FE Summary|close"}, true, SUITE},
                      // A damaged stack without the app selection beneath the summary: refused, nothing changed.
                      QuitCase{"NoTargetInTheHistory",
                               "jrvsuite",
                               "jrvosket",
                               QStringList{"Suite Splash|<start>", "MC Chapter None|start MC"} + MC_TO_SUMMARY,
                               false,
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing the setup screen returns to the entry below it, so a history with the setup screen as
// its single entry offers no place to go.
TEST(CloseSetup, WithNothingBeneathTheSetupScreenIsRefused)
{
    ControllerHarness harness("jrvsuite");
    LogCapture log;
    AppModel::it().startNewSession(AppId::JRV_OSKET);
    // Stores the MC session, then the setup entry is written over the empty stack. Reversed, the
    // save would remove that entry.
    AppModel::it().saveAppState({});
    harness.writeSavedStack({"MC Setup|setup"});
    harness.start();
    ASSERT_EQ(harness.stateName(), "MC Setup");
    EXPECT_FALSE(harness.press(C::CLOSE, B::APPLY));
    EXPECT_EQ(harness.historyNames(), QStringList{"MC Setup|setup"});
    EXPECT_FALSE(harness.isBusy());
    EXPECT_TRUE(log.contains("[CloseSetupProduction:execute]"));
}

// The pair holds the app type and the name of its launch state.
class CloseApp : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(CloseApp, RaisesExitAndSavesNothing)
{
    const QString launch = QString::fromLatin1(GetParam().second);
    // Two entries, so that a save with fewer or different entries would show in the final
    // comparison.
    ControllerHarness harness(GetParam().first);
    // A stack saved by an earlier chain, left as it is by the exit.
    harness.writeSavedStack({launch + "|<start>", launch + "|help"});
    harness.start();
    EXPECT_EQ(harness.stateName(), launch);
    // The spy must be connected before the press, as it counts only the signals emitted after its
    // construction.
    QSignalSpy exits(&harness.controller(), &JRVSuite::exit);
    EXPECT_TRUE(harness.press(C::CLOSE, B::CLOSE));
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(harness.savedStack(), QStringList({launch + "|<start>", launch + "|help"}));
}

// The app type serves as the test name, which works because it consists of letters and differs in
// each pair.
INSTANTIATE_TEST_SUITE_P(EveryAppType, CloseApp,
                         ::testing::Values(std::pair{"jrvsuite", "Suite Splash"}, std::pair{"jrvnalve", "RN Splash"},
                                           std::pair{"jrvbresk", "FC Splash"}, std::pair{"jrvosket", "MC Splash"},
                                           std::pair{"jrvtemric", "FE Splash"}),
                         [](const auto& info) { return std::string(info.param.first); });
