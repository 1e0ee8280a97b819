// A study whose saves start failing halfway: each failed step is told, the study goes back to
// its last saved screen with the models as user.db holds them, and a restart agrees with what
// was shown, saved and answered.
#include "BrokenFiles.h"
#include "ControllerHarness.h"
#include "ProcessReset.h"
#include "RefusingFileWrites.h"
#include "StudyScreens.h"

#include "AppError.h"
#include "IdentityAliases.h"
#include "LogCapture.h"
#include "Resource.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/UserDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace StudyScreens;

namespace {
struct Shown {
    QString state;
    QString screen;
    int question = 0;
    int answer = 0;
    QString totals;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    return os << s.state.toStdString() << " | " << s.screen.toStdString() << " | q" << s.question << " a" << s.answer
              << " | " << s.totals.toStdString();
}

Shown shown(ControllerHarness& h)
{
    const CommonModel* model = sessionModel();
    return {h.stateName(), h.activeScreen(), model ? model->currentQuestionId() : 0,
            model ? model->selectedAnswerId() : 0, totals()};
}

// From the launch screen to the first question of a new study.
void toStudy(ControllerHarness& h)
{
    h.start();
    if (h.stateName() == QLatin1String("FE Splash")) {
        ASSERT_TRUE(h.press(C::START, B::START));
        ASSERT_EQ(h.stateName(), "FE Question");
        return;
    }
    ASSERT_EQ(h.stateName(), "MC Splash");
    toMCQuestion(h);
}

// Every answer recorded in the session agrees with its question's stored state.
void expectAnswersAndStatesAgree()
{
    const CommonModel* model = sessionModel();
    if (!model || !model->questionSet())
        return;
    for (const QuestionInfo& entry : model->questionSet()->question()) {
        if (entry.answerId() == 0)
            continue;
        const int solution = QuestionData::fetchById(entry.questionId()).solutionId();
        EXPECT_EQ(questionState(entry.questionId()), entry.answerId() == solution ? "C" : "I") << entry.questionId();
    }
}

// One step on from wherever the study stands; an exam ended starts the next.
void stepOn(ControllerHarness& h, int step)
{
    const QString state = h.stateName();
    if (state.endsWith(QLatin1String(" Question")))
        chooseAnswer(h, step % 2 ? solutionOfCurrent() : wrongAnswerOfCurrent());
    else if (state.endsWith(QLatin1String(" Answer")))
        h.press(C::NEXT, B::NEXT);
    else if (state == QLatin1String("FE Summary"))
        h.press(C::CLOSE, B::CLOSE);
    else if (state == QLatin1String("FE Splash"))
        h.press(C::START, B::START);
    else
        FAIL() << "in " << state.toStdString();
}

// Collects what the controller tells: the errors of a step, and (where given) those it closes on.
void listen(ControllerHarness& h, QStringList& told, QStringList* closing = nullptr)
{
    QObject::connect(&h.controller(), &JRVSuite::errorRaised,
                     [&told](const QString&, const QString& message) { told << message; });
    if (closing)
        QObject::connect(&h.controller(), &JRVSuite::closingError,
                         [closing](const QString&, const QString& message) { *closing << message; });
}

// What the person reads of a step that was not saved, for the cause's message about user.db.
QString stepNotSaved(const QString& cause)
{
    const QString file = QFileInfo(UserDB::it().filePath()).absoluteFilePath();
    return Resource::it().getString(QStringLiteral("error.stepNotSaved")) + QLatin1Char(' ')
           + Resource::it().getString(cause, {file});
}

// A start of the app after the last process ended: it shows what was last shown, with the saved
// navigation and answers agreeing; then that process ends too.
void expectRestartShows(const QString& appType, const Shown& expected)
{
    {
        ControllerHarness h(appType);
        install();
        h.start();
        EXPECT_EQ(shown(h), expected);
        EXPECT_EQ(h.savedStack(), h.historyNames());
        expectAnswersAndStatesAgree();
    }
    ProcessReset::resetCore(AppPaths::storageFolder());
}
}  // namespace

TEST(FailedSave, AStudyWhoseSavesStartFailingHalfwayAgreesWithItsRestart)
{
    const struct {
        const char* name;
        const char* appType;
        std::function<void()> fail;
        const char* cause;
    } cases[] = {
        // No room to grow: the engine's page-count limit at the file's size; the next exam's
        // draw needs more.
        {"no space", "jrvtemric", [] { UserDB::setPageLimit(UserDB::it().pageCount()); }, "error.userDBFull"},
        {"cannot write", "jrvosket", [] { UserDB::it().commonPlainQuery(QStringLiteral("PRAGMA query_only = 1")); },
         "error.userDBNotWritable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shown lastTold;
        QStringList told;
        LogCapture log;
        {
            ControllerHarness h(QLatin1String(c.appType));
            install();
            toStudy(h);
            listen(h, told);
            for (int step = 0; step < 4; ++step)
                stepOn(h, step);
            ASSERT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
            ASSERT_EQ(h.savedStack(), h.historyNames());

            c.fail();
            for (int step = 4; step < 1000 && told.isEmpty() && !HasFailure(); ++step)
                stepOn(h, step);
            ASSERT_FALSE(told.isEmpty()) << "no save failed";
            EXPECT_EQ(told.first(), stepNotSaved(QLatin1String(c.cause)));
            EXPECT_EQ(told.size(), 1);
            // Back where the last save left the study, and nothing more written.
            EXPECT_EQ(h.savedStack(), h.historyNames());
            EXPECT_FALSE(h.isBusy());
            lastTold = shown(h);
            EXPECT_TRUE(log.contains(QStringLiteral("The step was not saved"))) << log.lines().join('\n').toStdString();
            // The engine's own words are in the log, not in what the person reads.
            EXPECT_FALSE(told.first().contains(QLatin1String("SQL")));
            UserDB::setPageLimit(0);
        }
        ProcessReset::resetCore(AppPaths::storageFolder());
        expectRestartShows(QLatin1String(c.appType), lastTold);
        QFile::remove(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("user.db")));
    }
}

// A commit its files refuse (the write-ahead log, like the database file, takes no write):
// nothing of the step reached the log, so what was saved before still reads. The step is told
// as not saved, the study goes back to the screen before it and goes on once the files take
// writes again, and a restart agrees. (Before, with a rollback journal, a commit the database
// file refused after its journal was written left nothing readable until the journal could be
// played back, and the app had to close.)
TEST(FailedSave, ACommitTheFilesRefuseIsToldAndTheStudyGoesOnFromTheLastSavedStep)
{
    RefusingFileWrites layer;  // before any connection of the test
    Shown before, after;
    QStringList told, closing;
    {
        ControllerHarness h(QStringLiteral("jrvosket"));
        install();
        toStudy(h);
        listen(h, told, &closing);
        for (int step = 0; step < 3; ++step)
            stepOn(h, step);
        ASSERT_EQ(h.stateName(), "MC Answer");
        before = shown(h);
        const QString notSaved = stepNotSaved(QStringLiteral("error.userDBNotWritable"));
        layer.setRefusing(true);
        stepOn(h, 3);
        layer.setRefusing(false);
        EXPECT_GT(layer.refused(), 0);
        EXPECT_TRUE(closing.isEmpty()) << closing.join('\n').toStdString();
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.first(), notSaved);
        EXPECT_EQ(shown(h), before);
        EXPECT_EQ(h.savedStack(), h.historyNames());

        // Taken again with the files writable, the step is saved.
        stepOn(h, 3);
        EXPECT_EQ(told.size(), 1);
        EXPECT_NE(shown(h), before);
        EXPECT_EQ(h.savedStack(), h.historyNames());
        after = shown(h);
    }
    ProcessReset::resetCore(AppPaths::storageFolder());
    expectRestartShows(QStringLiteral("jrvosket"), after);
    QFile::remove(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("user.db")));
}

// user.db made unwritable under the running app (its folder still writable): a commit
// writes only the write-ahead log, so every step is saved there and none is told as failed.
// The log cannot be written back into the file, so it stays after the app closes; a start
// while the file refuses changes says so and changes nothing, and once the file takes writes
// again the start plays the log back and shows the last step taken.
TEST(FailedSave, AFileMadeUnwritableUnderTheAppLosesNoSavedStep)
{
    Shown last;
    QStringList told, closing;
    QByteArray fileBefore, logBefore;
    const QString file = QDir(AppPaths::storageFolder()).absoluteFilePath(QStringLiteral("user.db"));
    const QString log = file + QStringLiteral("-wal");
    {
        std::unique_ptr<BrokenFiles::Unwritable> locked;
        {
            ControllerHarness h(QStringLiteral("jrvosket"));
            install();
            toStudy(h);
            listen(h, told, &closing);
            stepOn(h, 0);
            locked = std::make_unique<BrokenFiles::Unwritable>(file);
            if (!locked->holds())
                GTEST_SKIP() << "this file system lets every change through";
            for (int step = 1; step < 6; ++step)
                stepOn(h, step);
            EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
            EXPECT_TRUE(closing.isEmpty()) << closing.join('\n').toStdString();
            EXPECT_EQ(h.savedStack(), h.historyNames());
            last = shown(h);
        }
        ProcessReset::resetCore(AppPaths::storageFolder());
        ASSERT_TRUE(QFileInfo(log).isFile()) << "the log was removed before it was written back";
        fileBefore = BrokenFiles::digest(file);
        logBefore = BrokenFiles::digest(log);

        try {
            ControllerHarness h(QStringLiteral("jrvosket"));
            ADD_FAILURE() << "opened a file that cannot be written";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), Resource::it().getString(QStringLiteral("error.userDBNotWritable"), {file}));
        }
        ProcessReset::resetCore(AppPaths::storageFolder());
        EXPECT_EQ(BrokenFiles::digest(file), fileBefore);
        EXPECT_EQ(BrokenFiles::digest(log), logBefore);
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-shm")));
    }
    expectRestartShows(QStringLiteral("jrvosket"), last);
    EXPECT_FALSE(QFileInfo::exists(log)) << "written back and removed on the clean close";
    QFile::remove(file);
}
