// A study interrupted by the end of the process: a second process on the same storage folder
// restores the saved stack and study position and finishes the study. Its outcome must match
// that of the same study run straight through (in a third process, on a fresh folder).
#include "ControllerHarness.h"
#include "Flow.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/UserDB.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {

struct Script {
    QString appType;
    QList<FlowStep> steps;
    int restartAfter;  // steps run before the process ends
};

FlowStep tickFirst(const QString& prefix)
{
    return FlowStep{"tick chapter 1", [](ControllerHarness& h) { return tapChapter(h, 1, true); },
                    prefix + " Chapter Some", prefix + " Chapter"};
}

FlowStep studyAll(const QString& state, const QString& screen)
{
    return FlowStep{"study all", [](ControllerHarness& h) { return tapFilter(h, Q::ALL); }, state, screen};
}

FlowStep choose(bool right, const QString& state, const QString& screen)
{
    return FlowStep{
        right ? "right answer" : "wrong answer",
        [right](ControllerHarness& h) { return chooseAnswer(h, right ? solutionOfCurrent() : wrongAnswerOfCurrent()); },
        state, screen};
}

Script scriptFor(const QString& app)
{
    if (app == "RN") {
        const QString odd = "RN Outer View/RN Odd Note", even = "RN Outer View/RN Even Note";
        return {
            "jrvnalve",
            {press("start", C::START, B::START, "RN Chapter None", "RN Chapter"), tickFirst("RN"),
             press("study button", C::NEXT, B::STUDY, "RN Breakdown", "RN Breakdown"), studyAll("RN Odd Note", odd),
             press("next", C::NEXT, B::NEXT, "RN Even Note", even), press("next", C::NEXT, B::NEXT, "RN Odd Note", odd),
             press("next", C::NEXT, B::NEXT, "RN Even Note", even), press("next", C::NEXT, B::NEXT, "RN Odd Note", odd),
             press("next", C::NEXT, B::NEXT, "RN Summary", "RN Summary")},
            6};
    }
    if (app == "FC") {
        const QString question = "FC Outer View/FC Question", answer = "FC Outer View/FC Answer";
        QList<FlowStep> steps{press("start", C::START, B::START, "FC Chapter None", "FC Chapter"), tickFirst("FC"),
                              press("study button", C::NEXT, B::STUDY, "FC Breakdown Ordered", "FC Breakdown"),
                              studyAll("FC Question", question)};
        // The first drop dismisses the instructions; then cards 0 to 7: good, bad, good, ...
        for (int drop = 0; drop < 9; ++drop) {
            const bool good = drop == 0 || drop % 2 == 1;
            steps << press("flip", C::NEXT, B::FLIP, "FC Answer", answer);
            steps << (drop < 8 ? press(good ? "good pile" : "bad pile", good ? C::GOOD_PILE : C::BAD_PILE, nullptr,
                                       "FC Question", question)
                               : press("good pile", C::GOOD_PILE, nullptr, "FC Summary", "FC Summary"));
        }
        return {"jrvbresk", steps, 11};  // on the answer face of the fourth card
    }
    if (app == "MC") {
        const QString question = "MC Outer View/MC Question", answer = "MC Outer View/MC Answer";
        QList<FlowStep> steps{press("start", C::START, B::START, "MC Chapter None", "MC Chapter"), tickFirst("MC"),
                              press("study button", C::NEXT, B::STUDY, "MC Breakdown Ordered", "MC Breakdown"),
                              studyAll("MC Question", question),
                              press("dismiss the instructions", C::NEXT, B::NEXT, "MC Question", question)};
        for (int i = 0; i < 5; ++i)
            steps << choose(i % 2 == 0, "MC Answer", answer)
                  << press("next", C::NEXT, B::NEXT, "MC Question", question);
        steps << press("close", C::CLOSE, B::CLOSE, "MC Summary", "MC Summary");
        return {"jrvosket", steps, 10};  // on the answer card of the third question
    }
    const QString question = "FE Outer View/FE Question";
    QList<FlowStep> steps{press("start", C::START, B::START, "FE Question", question)};
    for (int i = 0; i < 5; ++i)
        steps << choose(i % 2 == 0, "FE Question", question);
    steps << press("submit", C::CLOSE, B::SUBMIT, "FE Summary", "FE Summary");
    return {"jrvtemric", steps, 4};
}

// The summary's counts, the stored state of every question of the set (in set order, but for
// the randomly drawn exam) and the saved stack.
QString outcome(ControllerHarness& harness, bool drawn)
{
    QStringList states;
    for (const QuestionInfo& info : sessionModel()->questionSet()->question())
        states << questionState(info.questionId());
    if (drawn)
        states.sort();
    return totals() + " | " + states.join("") + " | " + harness.savedStack().join(", ");
}

// Runs this executable once more on one script, in a storage folder of the caller's choosing.
QString runSecondProcess(const QString& app, const QString& storage, int from)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("JRV_RESUME_APP", app);
    env.insert("JRV_RESUME_STORAGE", storage);
    env.insert("JRV_RESUME_FROM", QString::number(from));
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RestartFlowHelper.SecondProcess"});
    EXPECT_TRUE(process.waitForFinished(120000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    for (const QString& line : output.split('\n'))
        if (line.startsWith("OUTCOME: "))
            return line.mid(9);
    ADD_FAILURE() << "no outcome: " << output.toStdString();
    return {};
}

class RestartFlow : public ::testing::TestWithParam<const char*> {};

}  // namespace

namespace {

// The second process: a helper mode of this executable, registered only when a restart flow
// starts it, so that it is never listed as a test of its own.
class SecondProcess : public ::testing::Test {
    void TestBody() override;
};

[[maybe_unused]] const bool secondProcessRegistered =
    std::getenv("JRV_RESUME_APP")
    && (::testing::RegisterTest("RestartFlowHelper", "SecondProcess", nullptr, nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new SecondProcess; }),
        true);

}  // namespace

void SecondProcess::TestBody()
{
    const QString app = qEnvironmentVariable("JRV_RESUME_APP");
    AppPaths::setStorageFolder(qEnvironmentVariable("JRV_RESUME_STORAGE"));
    const int from = qEnvironmentVariableIntValue("JRV_RESUME_FROM");
    const Script script = scriptFor(app);
    ControllerHarness harness(script.appType);
    install();
    harness.start();
    if (from > 0) {
        // Back where the first process stopped, with its history.
        const FlowStep& last = script.steps[from - 1];
        EXPECT_EQ(harness.stateName(), last.state);
        EXPECT_EQ(harness.activeScreen(), last.screen);
        EXPECT_EQ(harness.historyNames(), harness.savedStack());
    }
    Flow(harness).steps(script.steps.mid(from));
    printf("OUTCOME: %s\n", qPrintable(outcome(harness, script.appType == "jrvtemric")));
}

TEST_P(RestartFlow, ContinuesAfterARestartToTheSameSummary)
{
    const QString app = QString::fromLatin1(GetParam());
    const Script script = scriptFor(app);
    QString interrupted;
    {
        ControllerHarness harness(script.appType);
        install();
        Flow(harness).steps(script.steps.mid(0, script.restartAfter));
        ASSERT_FALSE(::testing::Test::HasFailure());
        interrupted = harness.historyNames().join(", ");
    }
    // The first process ends here: nothing of it holds the files any longer.
    ContentDB::it().close();
    UserDB::it().close();
    const QString resumed = runSecondProcess(app, AppPaths::storageFolder(), script.restartAfter);
    QTemporaryDir fresh;
    const QString straight = runSecondProcess(app, fresh.path(), 0);
    EXPECT_FALSE(resumed.isEmpty());
    EXPECT_EQ(resumed, straight) << "interrupted at: " << interrupted.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryApp, RestartFlow, ::testing::Values("RN", "FC", "MC", "FE"),
                         [](const auto& info) { return std::string(info.param); });
