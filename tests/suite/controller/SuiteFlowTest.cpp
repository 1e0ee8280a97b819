/*
 * Walks the full suite from its splash screen into each of the four study apps and back to the app
 * selection, then out. A step performs one action and names the state and screen it should end on;
 * between steps the test compares the history, which has to shrink back to ON_APP_SELECT after
 * each app. The steps build on one another, so their order matters.
 */
#include "ControllerHarness.h"
#include "Flow.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {
// Entries read state|input, oldest first, the input being the one that brought the state in.
const QStringList ON_APP_SELECT{"Suite Splash|<start>", "Suite App Select|start"};

// The lambda keeps only the pointer, so the identity has to outlive the step.
FlowStep tile(const JRVSuiteApplicationIdentity* app, QString state, QString screen)
{
    return FlowStep{"tile " + app->name(), [app](ControllerHarness& h) { return tapTile(h, app); }, std::move(state),
                    std::move(screen)};
}
}  // namespace

TEST(SuiteFlow, EntersEachAppFromTheAppSelectionAndComesBackOut)
{
    ControllerHarness harness("jrvsuite");
    install();
    Flow flow(harness);
    flow.step(press("start", C::START, B::START, "Suite App Select", "Suite App Select"));
    flow.step(tile(AppId::JRV_NALVE, "RN Chapter None", "RN Chapter"));
    EXPECT_EQ(harness.historyNames(), ON_APP_SELECT + QStringList{"RN Chapter None|start RN"});
    EXPECT_EQ(AppModel::it().sessionAppType(), AppId::JRV_NALVE);
    flow.step(press("close the chapter list", C::CLOSE, B::CLOSE, "Suite App Select", "Suite App Select"));
    EXPECT_EQ(harness.historyNames(), ON_APP_SELECT);

    flow.step(tile(AppId::JRV_BRESK, "FC Chapter None", "FC Chapter"));
    flow.step({"tick", [](ControllerHarness& h) { return tapChapter(h, 3, true); }, "FC Chapter Some", "FC Chapter"});
    // Read while the app is open, so that the rows of this session can be counted again after
    // leaving: 1 ticked chapter, then 0.
    const int session = AppModel::it().sessionId();
    EXPECT_EQ(chapterRows(session), 1);
    flow.step(press("back on the chapter list", C::CLOSE, nullptr, "Suite App Select", "Suite App Select"));
    EXPECT_EQ(harness.historyNames(), ON_APP_SELECT);
    EXPECT_EQ(chapterRows(session), 0);

    flow.step(tile(AppId::JRV_OSKET, "MC Chapter None", "MC Chapter"));
    flow.step(press("close the chapter list", C::CLOSE, B::CLOSE, "Suite App Select", "Suite App Select"));
    EXPECT_EQ(harness.historyNames(), ON_APP_SELECT);

    flow.step(tile(AppId::JRV_TEMRIC, "FE Question", "FE Outer View/FE Question"));
    EXPECT_EQ(harness.historyNames(),
              ON_APP_SELECT + QStringList({"FE Splash to Card|start FE", "FE Question|<auto>"}));
    flow.step(press("submit on the first question", C::CLOSE, B::SUBMIT, "FE Summary", "FE Summary"));
    // The summary replaces only the card's entry; the pass-through state FE Splash to Card stays
    // beneath it until the close removes both.
    EXPECT_EQ(harness.historyNames(), ON_APP_SELECT + QStringList({"FE Splash to Card|start FE", "FE Summary|close"}));
    flow.step(press("close the summary", C::CLOSE, B::CLOSE, "Suite App Select", "Suite App Select"));
    EXPECT_EQ(harness.historyNames(), ON_APP_SELECT);
    flow.step(press("back", C::CLOSE, nullptr, "Suite Splash", "Suite Splash"));

    // Connected before the press, or the signal would be missed.
    QSignalSpy exits(&harness.controller(), &JRVSuite::exit);
    EXPECT_TRUE(harness.press(C::CLOSE));
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(harness.savedStack(), QStringList{"Suite Splash|<start>"});
}
