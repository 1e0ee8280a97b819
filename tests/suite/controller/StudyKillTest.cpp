// A study process killed while a step is under way. A step (an answer, a chapter list
// closed, the instructions put away) is one commit, its writes with the saved navigation, made
// when its screen change has run. Killed before that commit, the app restarts before the step,
// and taking it again works; killed at any other moment, the user database is whole and the
// study goes on.
#include "ControllerHarness.h"
#include "ProcessReset.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/controller/production/ProductionSupport.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/UserDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace StudyScreens;

namespace {

const QString QUESTION = QStringLiteral("MC Outer View/MC Question");
const QString ANSWER = QStringLiteral("MC Outer View/MC Answer");

// From the launch screen to the first question card of a new study (or to the instructions
// before it), or back on the card the saved navigation shows.
void toStudy(ControllerHarness& h, bool pastInstructions = true)
{
    h.start();
    if (h.stateName() == QLatin1String("MC Splash")) {
        ASSERT_TRUE(h.press(C::START, B::START));
        ASSERT_TRUE(tapChapter(h, 1, true));
        ASSERT_TRUE(h.press(C::NEXT, B::STUDY));
        ASSERT_TRUE(tapFilter(h, Q::ALL));
        if (pastInstructions) {
            ASSERT_TRUE(h.press(C::NEXT, B::NEXT));  // the instructions
        }
    }
}

// Every answer recorded in the session agrees with its question's stored state.
void expectAnswersAndStatesAgree()
{
    const CommonModel* model = sessionModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->questionSet().has_value());
    for (const QuestionInfo& entry : model->questionSet()->question()) {
        if (entry.answerId() == 0)
            continue;
        const int solution = QuestionData::fetchById(entry.questionId()).solutionId();
        EXPECT_EQ(questionState(entry.questionId()), entry.answerId() == solution ? "C" : "I") << entry.questionId();
    }
}

QString integrity()
{
    const auto r = UserDB::it().commonPlainQuery(QStringLiteral("PRAGMA integrity_check"));
    return r && r->hasRows() ? r->first().value(0).toString() : QStringLiteral("<failed>");
}

// What the person sees and what user.db holds of it, in one line the helper can print.
QString seen(ControllerHarness& h)
{
    const CommonModel* model = sessionModel();
    const bool carded = model
                        && (h.stateName() == QLatin1String("MC Question")
                            || h.stateName() == QLatin1String("MC Answer"));
    QStringList chapters;
    if (model)
        for (const int id : model->selectedChapters().value_or(QList<int>()))
            chapters << QString::number(id);
    return QStringLiteral("%1|%2|q%3 a%4|chapters %5|instructions shown %6")
        .arg(h.stateName(), h.activeScreen())
        .arg(carded ? model->currentQuestionId() : 0)
        .arg(carded ? model->selectedAnswerId() : 0)
        .arg(chapters.join(QLatin1Char(',')))
        .arg(ProductionSupport::isSettingTrue(JRVSuiteStudyApp::multipleChoice().studyInstructionsShown) ? 1 : 0);
}

// The steps a helper holds halfway: each begins on the screen it names and is submitted as
// a tap is, then stops with its screen change still running.
struct HeldStep {
    const char* name;
    bool onInstructions;                             // the study's first card still to come
    std::function<void(ControllerHarness&)> before;  // from the first card of the study
    std::function<bool(ControllerHarness&)> step;
};

const std::vector<HeldStep>& heldSteps()
{
    static const std::vector<HeldStep> steps{
        {"answer", false, [](ControllerHarness&) {},
         [](ControllerHarness& h) {
             const JRVSuiteAnswerChoiceIdentity* letter = letterOf(wrongAnswerOfCurrent());
             return h.pressAndHold(C::NEXT, buttonOf(letter), QVariant::fromValue(letter));
         }},
        // Back to the chapter list with two chapters ticked; closing it clears them.
        {"chapters closed", false,
         [](ControllerHarness& h) {
             ASSERT_TRUE(h.press(C::CLOSE, B::CLOSE));  // the question
             while (h.stateName() != QLatin1String("MC Chapter Some") && h.submit(C::CLOSE)) {
             }
             ASSERT_EQ(h.stateName(), "MC Chapter Some");
             ASSERT_TRUE(tapChapter(h, 2, true));
         },
         [](ControllerHarness& h) { return h.pressAndHold(C::CLOSE, B::CLOSE); }},
        // The instructions before the first card: putting them away is stored once for all.
        {"instructions", true, [](ControllerHarness&) {},
         [](ControllerHarness& h) { return h.pressAndHold(C::NEXT, B::NEXT); }},
    };
    return steps;
}

// The helper process: a study in the harness on the storage folder it is given.
//  - "hold": takes the held step JRV_KILL_STEP names up to its screen change, tells the test
//    what was shown before it, and waits to be killed;
//  - "run": answers and steps on, card after card, until it is killed.
class StudyProcess : public ::testing::Test {
    void TestBody() override
    {
        AppPaths::setStorageFolder(qEnvironmentVariable("JRV_KILL_STORAGE"));
        ControllerHarness h(QStringLiteral("jrvosket"));
        install();
        const bool hold = qEnvironmentVariable("JRV_KILL_MODE") == QLatin1String("hold");
        const HeldStep& held = heldSteps().at(hold ? qEnvironmentVariableIntValue("JRV_KILL_STEP") : 0);
        toStudy(h, !hold || !held.onInstructions);
        if (hold) {
            ASSERT_EQ(h.stateName(), "MC Question");
            held.before(h);
            if (HasFatalFailure())
                return;
            const QString before = seen(h);
            ASSERT_TRUE(held.step(h));
            ASSERT_TRUE(h.isBusy());
            std::printf("HELD %s\n", qPrintable(before));
            std::fflush(stdout);
            QThread::sleep(120);
            return;
        }
        for (int step = 0;; ++step) {
            const QString state = h.stateName();
            if (state == QLatin1String("MC Question"))
                chooseAnswer(h, step % 3 ? solutionOfCurrent() : wrongAnswerOfCurrent());
            else if (state == QLatin1String("MC Answer"))
                h.press(C::NEXT, B::NEXT);
            else if (state == QLatin1String("MC Summary"))
                h.submit(C::CLOSE);  // continue: a new study of the same chapters
            else if (state.startsWith(QLatin1String("MC Breakdown")))
                tapFilter(h, Q::ALL);
            else
                FAIL() << "in " << state.toStdString();
            std::printf("STEP %d\n", step);
            std::fflush(stdout);
        }
    }
};

[[maybe_unused]] const bool studyProcessRegistered =
    std::getenv("JRV_KILL_MODE")
    && (::testing::RegisterTest("StudyKillHelper", "StudyProcess", nullptr, nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new StudyProcess; }),
        true);

// Starts the helper on this test's storage folder and kills it once `ready` has seen its output.
QString killStudy(const char* mode, const std::function<bool(const QString&)>& ready, int heldStep = 0)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JRV_KILL_MODE"), QLatin1String(mode));
    env.insert(QStringLiteral("JRV_KILL_STEP"), QString::number(heldStep));
    env.insert(QStringLiteral("JRV_KILL_STORAGE"), AppPaths::storageFolder());
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=StudyKillHelper.StudyProcess")});
    QString output;
    while (!ready(output) && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        output += QString::fromUtf8(process.readAllStandardOutput());
    }
    EXPECT_TRUE(ready(output)) << output.toStdString() << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished(10000);
    return output;
}

}  // namespace

TEST(StudyKill, KilledBeforeAStepIsCommittedTheRestartIsBeforeTheStepAndTheStepGoesThrough)
{
    for (size_t i = 0; i < heldSteps().size(); ++i) {
        const HeldStep& held = heldSteps()[i];
        SCOPED_TRACE(held.name);
        const QString output = killStudy(
            "hold",
            [](const QString& out) {
                const int at = out.indexOf(QLatin1String("HELD "));
                return at >= 0 && out.indexOf(QLatin1Char('\n'), at) > at;
            },
            int(i));
        const int at = output.indexOf(QLatin1String("HELD "));
        ASSERT_GE(at, 0) << output.toStdString();
        const QString before = output.mid(at + 5, output.indexOf(QLatin1Char('\n'), at) - at - 5);
        {
            // The restart: what was shown before the step, as user.db holds it.
            ControllerHarness h(QStringLiteral("jrvosket"));
            install();
            h.start();
            EXPECT_EQ(integrity(), "ok");
            EXPECT_EQ(seen(h), before);
            EXPECT_EQ(h.savedStack(), h.historyNames());
            if (h.stateName() == QLatin1String("MC Question")) {
                EXPECT_EQ(questionState(sessionModel()->currentQuestionId()), "U");
            }

            // Taken again, the step runs to its end and is saved.
            ASSERT_TRUE(held.step(h));
            h.settle();
            EXPECT_NE(seen(h), before);
            EXPECT_EQ(h.savedStack(), h.historyNames());
            if (h.stateName() == QLatin1String("MC Answer")) {
                EXPECT_EQ(questionState(sessionModel()->currentQuestionId()), "I");
            }
            if (held.name == std::string("chapters closed")) {
                EXPECT_EQ(h.stateName(), "MC Splash");
            }
        }
        ProcessReset::resetCore(AppPaths::storageFolder());
        QFile::remove(QDir(AppPaths::storageFolder()).filePath(UserDB::fileNameOnDisk()));
    }
}

// Kills at moments spread over the steps, commits included: each restart finds the database
// whole, a screen of the study to show and every recorded answer agreeing with its stored state.
TEST(StudyKill, AtAnyMomentTheDatabaseStaysWholeAndTheStudyGoesOn)
{
    for (const int steps : {3, 8, 14, 21, 30}) {
        SCOPED_TRACE(steps);
        killStudy("run", [steps](const QString& out) { return out.count(QLatin1String("STEP ")) >= steps; });
        {
            ControllerHarness h(QStringLiteral("jrvosket"));
            install();
            h.start();
            EXPECT_EQ(integrity(), "ok");
            // The log the kill left was played back in memory, with no index file beside it.
            EXPECT_FALSE(QFile::exists(QDir(AppPaths::storageFolder()).filePath("user.db-shm")));
            const QStringList study{"MC Question", "MC Answer", "MC Summary", "MC Breakdown Ordered"};
            EXPECT_TRUE(study.contains(h.stateName())) << h.stateName().toStdString();
            EXPECT_FALSE(h.activeScreen().isEmpty());
            if (h.stateName() == QLatin1String("MC Question") || h.stateName() == QLatin1String("MC Answer"))
                expectAnswersAndStatesAgree();
        }
        // This process ends here; the next study process takes the files over.
        ProcessReset::resetCore(AppPaths::storageFolder());
    }
}
