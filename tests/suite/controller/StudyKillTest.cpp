// A study process killed while a step is under way. An answer makes two commits: the answer
// itself, then (once the screen change has run) the saved navigation. Killed between them, the
// app restarts on the same card with the answer recorded, and answering again replaces it.
// Killed at any other moment, the user database is whole and the study goes on.
#include "ControllerHarness.h"
#include "ProcessReset.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/UserDB.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {

const QString QUESTION = QStringLiteral("MC Outer View/MC Question");
const QString ANSWER = QStringLiteral("MC Outer View/MC Answer");

// From the launch screen to the first question card of a new study, or back on the card the
// saved navigation shows.
void toStudy(ControllerHarness& h)
{
    h.start();
    if (h.stateName() == QLatin1String("MC Splash")) {
        ASSERT_TRUE(h.press(C::START, B::START));
        ASSERT_TRUE(tapChapter(h, 1, true));
        ASSERT_TRUE(h.press(C::NEXT, B::STUDY));
        ASSERT_TRUE(tapFilter(h, Q::ALL));
        ASSERT_TRUE(h.press(C::NEXT, B::NEXT));  // the instructions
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

// The helper process: a study in the harness on the storage folder it is given.
//  - "hold": answers the card shown with its first wrong answer, up to the first commit
//    only, tells the test the question and the answer, and waits to be killed;
//  - "run": answers and steps on, card after card, until it is killed.
class StudyProcess : public ::testing::Test {
    void TestBody() override
    {
        AppPaths::setStorageFolder(qEnvironmentVariable("JRV_KILL_STORAGE"));
        ControllerHarness h(QStringLiteral("jrvosket"));
        install();
        toStudy(h);
        if (qEnvironmentVariable("JRV_KILL_MODE") == QLatin1String("hold")) {
            ASSERT_EQ(h.stateName(), "MC Question");
            const int question = sessionModel()->currentQuestionId();
            const int answer = wrongAnswerOfCurrent();
            const JRVSuiteAnswerChoiceIdentity* letter = letterOf(answer);
            ASSERT_TRUE(h.pressAndHold(C::NEXT, buttonOf(letter), QVariant::fromValue(letter)));
            std::printf("BETWEEN %d %d\n", question, answer);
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
QString killStudy(const char* mode, const std::function<bool(const QString&)>& ready)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JRV_KILL_MODE"), QLatin1String(mode));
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

TEST(StudyKill, BetweenTheAnswerAndTheSavedNavigationTheCardComesBackWithItsAnswer)
{
    const QString output = killStudy("hold",
                                     [](const QString& out) { return out.contains(QLatin1String("BETWEEN ")); });
    const QStringList killed = output.mid(output.indexOf(QLatin1String("BETWEEN "))).split(QLatin1Char(' '));
    ASSERT_GE(killed.size(), 3) << output.toStdString();
    const int question = killed[1].toInt(), answer = killed[2].trimmed().toInt();

    // The restart: the same card, its answer already stored.
    ControllerHarness h(QStringLiteral("jrvosket"));
    install();
    h.start();
    EXPECT_EQ(integrity(), "ok");
    EXPECT_EQ(h.stateName(), "MC Question");
    EXPECT_EQ(h.activeScreen(), QUESTION);
    ASSERT_NE(sessionModel(), nullptr);
    EXPECT_EQ(sessionModel()->currentQuestionId(), question);
    EXPECT_EQ(sessionModel()->selectedAnswerId(), answer);
    EXPECT_EQ(questionState(question), "I");

    // Answering again replaces the answer, and the step runs to its end this time.
    ASSERT_TRUE(chooseAnswer(h, solutionOfCurrent()));
    EXPECT_EQ(h.stateName(), "MC Answer");
    EXPECT_EQ(h.activeScreen(), ANSWER);
    EXPECT_EQ(sessionModel()->selectedAnswerId(), solutionOfCurrent());
    EXPECT_EQ(questionState(question), "C");
    EXPECT_EQ(h.savedStack(), h.historyNames());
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
