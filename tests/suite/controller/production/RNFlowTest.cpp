#include "ControllerHarness.h"
#include "LogCapture.h"
#include "StudyScreens.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/RNModel.h"

#include <gtest/gtest.h>

using namespace StudyScreens;
using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using Q = JRVSuiteQuestionStateIdentity;

namespace {
const QString ODD = QStringLiteral("RN Outer View/RN Odd Note");
const QString EVEN = QStringLiteral("RN Outer View/RN Even Note");

Step tick(int chapter, bool on, QString state)
{
    return Step{QStringLiteral("%1 chapter %2").arg(on ? "tick" : "untick").arg(chapter),
                [=](ControllerHarness& h) { return tapChapter(h, chapter, on); }, std::move(state), "RN Chapter"};
}

std::function<void(ControllerHarness&)> atNote(int index)
{
    return [index](ControllerHarness&) { EXPECT_EQ(RNModel::it().currentQuestionIndex(), index); };
}
}  // namespace

TEST(RNFlow, PagesForwardAndBackToTheSummaryAndQuitsToTheLaunchScreen)
{
    ControllerHarness harness("jrvnalve");
    install();
    LogCapture log;
    QList<int> notes;
    const QStringList onBreakdown{"RN Splash|<start>", "RN Chapter None|start RN", "RN Chapter Some|select",
                                  "RN Chapter to Breakdown|next", "RN Breakdown|<auto>"};
    Step study{"study all", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "RN Odd Note", ODD};
    study.check = [&](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), onBreakdown + QStringList({"RN Breakdown to Card|next", "RN Odd Note|<auto>"}));
        EXPECT_EQ(RNModel::it().currentQuestionIndex(), 0);
        EXPECT_EQ(RNModel::it().sessionQuestionCount(), 4);
        for (int i = 0; i < 4; ++i)
            notes << RNModel::it().questionSet()->question().at(i).questionId();
    };
    Step instructions = press("dismiss the instructions", C::NEXT, B::NEXT, "RN Even Note", EVEN);
    instructions.played = {"page forward fwd"};
    instructions.check = [&](ControllerHarness& h) {
        EXPECT_EQ(AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN), "true");
        EXPECT_EQ(RNModel::it().currentQuestionIndex(), 0);
        EXPECT_EQ(questionState(notes[0]), "U");
        EXPECT_EQ(h.historyNames().mid(5), (QStringList{"RN Breakdown to Card|next", "RN Even Note|<auto>"}));
    };
    Step refused = press("previous on the first note", C::PREV, B::PREVIOUS, "RN Even Note", EVEN, false);
    refused.check = [&](ControllerHarness&) {
        EXPECT_TRUE(log.contains("ERROR   [RNPageBackwardProduction:execute] Failed executing production because the "
                                 "current question index is: 0"));
    };
    Step last = press("next on the last note", C::NEXT, B::NEXT, "RN Summary", "RN Summary");
    last.played = {"slide out to left fwd", "fade fwd"};
    last.check = [&](ControllerHarness& h) {
        EXPECT_EQ(h.historyNames(), onBreakdown + QStringList({"RN Breakdown to Card|next", "RN Summary|close"}));
        for (int id : notes)
            EXPECT_EQ(questionState(id), "S") << id;
    };
    Step quit = press("quit", C::QUIT, B::QUIT, "RN Splash", "RN Splash");
    quit.played = {"fade back"};
    quit.check = [](ControllerHarness& h) {
        EXPECT_EQ(h.savedStack(), QStringList{"RN Splash|<start>"});
        EXPECT_FALSE(RNModel::it().selectedChapters().has_value() && !RNModel::it().selectedChapters()->isEmpty());
    };

    Step untickLast = tick(1, false, "RN Chapter None");
    untickLast.saved = QStringList{"RN Splash|<start>", "RN Chapter None|start RN", "RN Chapter Some|select"};
    run(harness, {
        press("start", C::START, B::START, "RN Chapter None", "RN Chapter"),
        tick(1, true, "RN Chapter Some"),
        tick(2, true, "RN Chapter Some"),
        tick(2, false, "RN Chapter Some"),
        untickLast,
        tick(1, true, "RN Chapter Some"),
        press("study button", C::NEXT, B::STUDY, "RN Breakdown", "RN Breakdown"),
        press("setup", C::SETUP, B::SETUP, "RN Setup", "RN Setup"),
        press("close setup", C::CLOSE, B::APPLY, "RN Breakdown", "RN Breakdown"),
        study,
        instructions,
        {"next", [](ControllerHarness& h) { return h.press(C::NEXT, B::NEXT); }, "RN Odd Note", ODD, true, atNote(1)},
        {"previous", [](ControllerHarness& h) { return h.press(C::PREV, B::PREVIOUS); }, "RN Even Note", EVEN, true,
         atNote(0), std::nullopt, {"page backward fwd"}},
        refused,
        // After the refusal the setup screen must still come up in the main navigator.
        press("setup on a note", C::SETUP, B::SETUP, "RN Setup", "RN Setup"),
        press("close setup", C::CLOSE, B::APPLY, "RN Even Note", EVEN),
        {"next", [](ControllerHarness& h) { return h.press(C::NEXT, B::NEXT); }, "RN Odd Note", ODD, true, atNote(1)},
        {"next", [](ControllerHarness& h) { return h.press(C::NEXT, B::NEXT); }, "RN Even Note", EVEN, true, atNote(2)},
        {"next", [](ControllerHarness& h) { return h.press(C::NEXT, B::NEXT); }, "RN Odd Note", ODD, true, atNote(3)},
        last,
        quit,
    });
    EXPECT_EQ(log.matching("ERROR").size(), 1) << log.lines().join('\n').toStdString();
}
