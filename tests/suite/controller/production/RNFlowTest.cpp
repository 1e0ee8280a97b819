/*
 * Walks the RN app through one whole session, from the start button over the chapter list, the
 * breakdown and four notes to the summary and back to the launch screen. The steps run in order on
 * one harness, and each starts from the state and the model position that the step before it left.
 * Between the steps the test compares the history, the saved stack, the played animations and the
 * question states. One log capture spans the whole run, so the last check can count the errors of
 * the entire session.
 */
#include "ControllerHarness.h"
#include "Flow.h"
#include "LogCapture.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/RNModel.h"

#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {
// Two note screens take turns at every page move. The index does not decide which one is shown:
// index 0 appears first on the odd screen and, once the instructions are dismissed, on the even
// one.
const QString ODD = QStringLiteral("RN Outer View/RN Odd Note");
const QString EVEN = QStringLiteral("RN Outer View/RN Even Note");

// Builds a step that ticks or unticks one chapter and stays on the chapter screen. tick(2, false,
// "RN Chapter Some") is named "untick chapter 2" and expects the state to remain Some, because
// chapter 1 is still ticked.
FlowStep tick(int chapter, bool on, QString state)
{
    return FlowStep{QStringLiteral("%1 chapter %2").arg(on ? "tick" : "untick").arg(chapter),
                    [=](ControllerHarness& h) { return tapChapter(h, chapter, on); }, std::move(state), "RN Chapter"};
}
}  // namespace

TEST(RNFlow, PagesForwardAndBackToTheSummaryAndQuitsToTheLaunchScreen)
{
    ControllerHarness harness("jrvnalve");
    install();
    LogCapture log;
    // These five entries lie beneath everything that follows the breakdown, which is why a later
    // check can skip them with mid(5).
    const QStringList onBreakdown{"RN Splash|<start>", "RN Chapter None|start RN", "RN Chapter Some|select",
                                  "RN Chapter to Breakdown|next", "RN Breakdown|<auto>"};
    Flow flow(harness);
    flow.step(press("start", C::START, B::START, "RN Chapter None", "RN Chapter"));
    flow.step(tick(1, true, "RN Chapter Some"));
    flow.step(tick(2, true, "RN Chapter Some"));
    flow.step(tick(2, false, "RN Chapter Some"));
    FlowStep untickLast = tick(1, false, "RN Chapter None");
    // Unticking the last chapter moves the state to RN Chapter None, but the saved stack still
    // ends in RN Chapter Some, so the expected stack is given explicitly.
    untickLast.saved = QStringList{"RN Splash|<start>", "RN Chapter None|start RN", "RN Chapter Some|select"};
    flow.step(untickLast);
    flow.step(tick(1, true, "RN Chapter Some"));
    flow.step(press("study button", C::NEXT, B::STUDY, "RN Breakdown", "RN Breakdown"));
    flow.step(press("setup", C::SETUP, B::SETUP, "RN Setup", "RN Setup"));
    flow.step(press("close setup", C::CLOSE, B::APPLY, "RN Breakdown", "RN Breakdown"));

    flow.step({"study all", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, "RN Odd Note", ODD});
    EXPECT_EQ(harness.historyNames(), onBreakdown + QStringList({"RN Breakdown to Card|next", "RN Odd Note|<auto>"}));
    EXPECT_EQ(RNModel::it().currentQuestionIndex(), 0);
    // Must hold before the loop below reads the questions at 0 to 3.
    ASSERT_EQ(RNModel::it().sessionQuestionCount(), 4);
    QList<int> notes;
    for (int i = 0; i < 4; ++i)
        notes << RNModel::it().questionSet()->question().at(i).questionId();

    // The first NEXT only dismisses the instructions: the page turns and the screen changes, but
    // the index stays 0 and the note is still in state U.
    flow.step(press("dismiss the instructions", C::NEXT, B::NEXT, "RN Even Note", EVEN));
    EXPECT_EQ(flow.played(), QStringList{"page forward fwd"});
    EXPECT_EQ(AppModel::it().getAppSetting(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN), "true");
    EXPECT_EQ(RNModel::it().currentQuestionIndex(), 0);
    EXPECT_EQ(questionState(notes[0]), "U");
    EXPECT_EQ(harness.historyNames().mid(5), (QStringList{"RN Breakdown to Card|next", "RN Even Note|<auto>"}));

    flow.step(press("next", C::NEXT, B::NEXT, "RN Odd Note", ODD));
    EXPECT_EQ(RNModel::it().currentQuestionIndex(), 1);
    flow.step(press("previous", C::PREV, B::PREVIOUS, "RN Even Note", EVEN));
    EXPECT_EQ(RNModel::it().currentQuestionIndex(), 0);
    EXPECT_EQ(flow.played(), QStringList{"page backward fwd"});

    // The false marks a press that must be refused. Index 0 has no note before it, so state and
    // screen stay as they were.
    flow.step(press("previous on the first note", C::PREV, B::PREVIOUS, "RN Even Note", EVEN, false));
    EXPECT_TRUE(log.contains("ERROR   [RNPageBackwardProduction:execute] Failed executing production because the "
                             "current question index is: 0"));
    // After the refusal the setup screen must still come up in the main navigator.
    flow.step(press("setup on a note", C::SETUP, B::SETUP, "RN Setup", "RN Setup"));
    flow.step(press("close setup", C::CLOSE, B::APPLY, "RN Even Note", EVEN));

    flow.step(press("next", C::NEXT, B::NEXT, "RN Odd Note", ODD));
    EXPECT_EQ(RNModel::it().currentQuestionIndex(), 1);
    flow.step(press("next", C::NEXT, B::NEXT, "RN Even Note", EVEN));
    EXPECT_EQ(RNModel::it().currentQuestionIndex(), 2);
    flow.step(press("next", C::NEXT, B::NEXT, "RN Odd Note", ODD));
    EXPECT_EQ(RNModel::it().currentQuestionIndex(), 3);

    // Index 3 is the last of four notes, so NEXT leads to the summary. The summary takes the place
    // of the note in the history, directly above RN Breakdown to Card.
    flow.step(press("next on the last note", C::NEXT, B::NEXT, "RN Summary", "RN Summary"));
    EXPECT_EQ(flow.played(), (QStringList{"fade fwd", "slide out to left fwd"}));
    EXPECT_EQ(harness.historyNames(), onBreakdown + QStringList({"RN Breakdown to Card|next", "RN Summary|close"}));
    for (int id : notes)
        EXPECT_EQ(questionState(id), "S") << id;

    flow.step(press("quit", C::QUIT, B::QUIT, "RN Splash", "RN Splash"));
    EXPECT_EQ(flow.played(), QStringList{"fade back"});
    EXPECT_EQ(harness.savedStack(), QStringList{"RN Splash|<start>"});
    // The selection may be absent or present but empty; both count as nothing selected.
    EXPECT_FALSE(RNModel::it().selectedChapters().has_value() && !RNModel::it().selectedChapters()->isEmpty());
    // The one error allowed in the whole session is the refused PREV on the first note.
    EXPECT_EQ(log.matching("ERROR").size(), 1) << log.lines().join('\n').toStdString();
}
