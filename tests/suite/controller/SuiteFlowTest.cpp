#include "ControllerHarness.h"
#include "StudyScreens.h"

#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace StudyScreens;
using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using App = JRVSuiteApplicationIdentity;

namespace {
const QStringList ON_APP_SELECT{"Suite Splash|<start>", "Suite App Select|start"};

Step tile(const JRVSuiteApplicationIdentity* app, QString state, QString screen)
{
    return Step{"tile " + app->name(), [app](ControllerHarness& h) { return tapTile(h, app); }, std::move(state),
                std::move(screen)};
}

Step backToAppSelect(const QString& label, const CommandIdentity* command, const JRVSuiteButtonIdentity* button)
{
    Step step = press(label, command, button, "Suite App Select", "Suite App Select");
    step.check = [](ControllerHarness& h) { EXPECT_EQ(h.historyNames(), ON_APP_SELECT); };
    return step;
}
}  // namespace

TEST(SuiteFlow, EntersEachAppFromTheAppSelectionAndComesBackOut)
{
    ControllerHarness harness("jrvsuite");
    install();
    int session = 0;
    Step rn = tile(App::JRV_NALVE, "RN Chapter None", "RN Chapter");
    rn.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_APP_SELECT + QStringList{"RN Chapter None|start RN"});
        EXPECT_EQ(AppModel::it().sessionAppType(), App::JRV_NALVE);
    };
    Step fcTicked{"tick", [](ControllerHarness& h) { return tapChapter(h, 3, true); }, "FC Chapter Some", "FC Chapter"};
    fcTicked.check = [&](ControllerHarness&) {
        session = AppModel::it().sessionId();
        EXPECT_EQ(chapterRows(session), 1);
    };
    Step fcOut = backToAppSelect("back on the chapter list", C::CLOSE, nullptr);
    fcOut.check = [&, check = fcOut.check](ControllerHarness& h) {
        check(h);
        EXPECT_EQ(chapterRows(session), 0);
    };
    Step fe = tile(App::JRV_TEMRIC, "FE Question", "FE Outer View/FE Question");
    fe.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(),
                  ON_APP_SELECT + QStringList({"FE Splash to Card|start FE", "FE Question|<auto>"}));
    };
    Step feSummary = press("submit on the first question", C::CLOSE, B::SUBMIT, "FE Summary", "FE Summary");
    feSummary.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), ON_APP_SELECT + QStringList({"FE Splash to Card|start FE", "FE Summary|close"}));
    };
    run(harness, {
        press("start", C::START, B::START, "Suite App Select", "Suite App Select"),
        rn,
        backToAppSelect("close the chapter list", C::CLOSE, B::CLOSE),
        tile(App::JRV_BRESK, "FC Chapter None", "FC Chapter"),
        fcTicked,
        fcOut,
        tile(App::JRV_OSKET, "MC Chapter None", "MC Chapter"),
        backToAppSelect("close the chapter list", C::CLOSE, B::CLOSE),
        fe,
        feSummary,
        backToAppSelect("close the summary", C::CLOSE, B::CLOSE),
        press("back", C::CLOSE, nullptr, "Suite Splash", "Suite Splash"),
    });
    QSignalSpy exits(&harness.controller(), &JRVSuite::exit);
    EXPECT_TRUE(harness.press(C::CLOSE));
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(harness.savedStack(), QStringList{"Suite Splash|<start>"});
}
