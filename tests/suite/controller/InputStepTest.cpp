// The rules of one outermost input's step, through the real controller: user.db's step begun
// once and ended once, the step saved with the navigation or rolled back to the last save, at
// most one error line and one report, and no navigator left designated.
#include "ControllerHarness.h"
#include "ProcessReset.h"
#include "StudyScreens.h"
#include "TableEdits.h"

#include "CommandIdentity.h"
#include "IdentityAliases.h"
#include "LogCapture.h"
#include "controller/Animation.h"
#include "controller/StateMachine.h"
#include "model/SqlStatement.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/user/UserDB.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace StudyScreens;

namespace {
// From the launch screen to the first question of a multiple-choice study.
void toQuestion(ControllerHarness& h)
{
    h.start();
    toMCQuestion(h);
}

// Needs a current session and a question on screen, as it reads both ids, so `toQuestion` has to
// run first. A failed ASSERT here returns only from this helper, not from the test.
void removeOrderOfCurrent()
{
    SqlStatement drop(QStringLiteral("DELETE FROM answer_order WHERE session_id = :s AND question_id = :q"));
    drop.bind(QStringLiteral(":s"), AppModel::it().sessionId());
    drop.bind(QStringLiteral(":q"), sessionModel()->currentQuestionId());
    ASSERT_TRUE(UserDB::it().commonPreparedQuery(drop));
}

// Saved: the navigation as it stands now; AsBefore: the history and the save as before the act.
enum class Kept { Saved, AsBefore };
}  // namespace

// Each row gets its own harness and an empty user.db. Its `arrange` runs before the baselines are
// taken, so only what `act` does is measured against the row's numbers.
TEST(InputStep, EveryInputBeginsAndEndsOneStepThatIsSavedOrRolledBackAndReportsAnErrorOnce)
{
    const struct {
        const char* name;
        const char* appType;
        std::function<void(ControllerHarness&)> arrange;
        std::function<void(ControllerHarness&)> act;
        int steps;  // begun, and ended, by the act
        Kept kept;
        int errorLines;  // ERROR lines of the controller's input
        int reports;     // errorRaised
    } cases[] = {
        {"a shift with its animation", "jrvsuite", [](ControllerHarness& h) { h.start(); },
         [](ControllerHarness& h) { EXPECT_TRUE(h.press(C::HELP, B::HELP)); }, 1, Kept::Saved, 0, 0},
        {"a refused input with a navigator", "jrvsuite", [](ControllerHarness& h) { h.start(); },
         [](ControllerHarness& h) {
             // `inner` dies with this lambda, so a navigator still designated afterwards would be
             // a dangling pointer. That is why it is checked here, while `inner` is alive, and
             // again after settling.
             FakeNavigator inner;
             // A refused input still opens and closes a step, hence 1 step with nothing saved.
             EXPECT_FALSE(h.controller().submitInput(C::NEXT, &inner));
             EXPECT_EQ(Animation::innerNavigator(), nullptr);
         },
         1, Kept::AsBefore, 0, 0},
        // The press and the NOP that ends its chain during the animation are one step.
        {"NOP during the animation", "jrvsuite", [](ControllerHarness& h) { h.start(); },
         [](ControllerHarness& h) {
             // Returns with the animation still running, so the step is seen open before the NOP
             // arrives.
             EXPECT_TRUE(h.pressAndHold(C::HELP, B::HELP));
             EXPECT_TRUE(h.isBusy());
             EXPECT_TRUE(UserDB::it().isStepOpen());
             // False is the expected answer to the NOP, not an error: the row still wants the
             // press saved and no report.
             EXPECT_FALSE(h.controller().submitInput(CommandIdentity::NOP));
         },
         1, Kept::Saved, 0, 0},
        {"an error after the save", "jrvsuite",
         [](ControllerHarness& h) {
             h.start();
             // Shared because the connected lambda outlives `arrange`. Connecting after `start()`
             // keeps the start's own transitions from using up the single shot.
             auto armed = std::make_shared<bool>(true);
             QObject::connect(&h.controller().stateMachine(), &StateMachine::finished, &h.controller(), [armed] {
                 // Disarms before throwing, so a later `finished` passes quietly and the counts
                 // stay at one line and one report.
                 if (std::exchange(*armed, false))
                     throw std::runtime_error("disk on fire");
             });
         },
         [](ControllerHarness& h) { h.press(C::HELP, B::HELP); }, 1, Kept::Saved, 1, 1},
        {"an answer whose order row is gone", "jrvosket",
         [](ControllerHarness& h) {
             toQuestion(h);
             removeOrderOfCurrent();
         },
         [](ControllerHarness& h) { chooseLetter(h, JRVSuiteAnswerChoiceIdentity::B); }, 1, Kept::AsBefore, 1, 1},
        {"a write of the step refused", "jrvosket",
         [](ControllerHarness& h) {
             toQuestion(h);
             // Set only once the question is reached, so that the way there can still write its
             // rows.
             ASSERT_TRUE(TableEdits::refuseUpdates("question_set"));
         },
         [](ControllerHarness& h) { chooseAnswer(h, solutionOfCurrent()); }, 1, Kept::AsBefore, 1, 1},
        {"the save at the chain's end refused", "jrvsuite",
         [](ControllerHarness& h) {
             h.start();
             // SQLite now refuses writes on this connection. The row expects this failure as a
             // report without an ERROR line of the controller's input: 0 and 1.
             UserDB::it().commonPlainQuery(QStringLiteral("PRAGMA query_only = 1"));
         },
         [](ControllerHarness& h) { h.press(C::HELP, B::HELP); }, 1, Kept::AsBefore, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ControllerHarness h(QLatin1String(c.appType));
            install();
            c.arrange(h);
            // Catches an ASSERT that failed inside `arrange`, which would otherwise let `act` run
            // from the wrong screen. It also stops at a fatal failure left by an earlier row.
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            const QStringList before = h.historyNames();
            const QStringList savedBefore = h.savedStack();
            UserDB& db = UserDB::it();
            // The counters keep running through `arrange`, so only differences count: with 4 begun
            // here, a row of 1 step must show 5 after `act`.
            const int begun = db.stepsBegun();
            const int ended = db.stepsEnded();
            QSignalSpy reports(&h.controller(), &JRVSuite::errorRaised);
            LogCapture log;

            c.act(h);
            // Checked before settling: the step must have ended by the time `act` returns.
            EXPECT_EQ(db.stepsBegun() - begun, c.steps);
            EXPECT_EQ(db.stepsEnded() - ended, c.steps);
            h.settle();
            // After settling only the balance is compared, not the number of steps.
            EXPECT_EQ(db.stepsBegun() - begun, db.stepsEnded() - ended);
            EXPECT_FALSE(db.isStepOpen());
            EXPECT_FALSE(h.isBusy());
            EXPECT_EQ(Animation::innerNavigator(), nullptr);
            EXPECT_EQ(log.matching("ERROR   [JRVSuite:").size(), c.errorLines) << log.lines().join('\n').toStdString();
            EXPECT_EQ(reports.count(), c.reports);
            if (c.kept == Kept::AsBefore) {
                EXPECT_EQ(h.historyNames(), before);
                EXPECT_EQ(h.savedStack(), savedBefore);
            } else {
                // The history may have changed here, so the save is compared with the present
                // history and not with `before`.
                EXPECT_EQ(h.savedStack(), h.historyNames());
            }
        }
        // Runs after the block, when the harness, the spy and the log capture are gone. The file
        // is removed last, so the next row finds no saved navigation.
        ProcessReset::resetCore(AppPaths::storageFolder());
        QFile::remove(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("user.db")));
    }
}
