// content.db that cannot be read (missing, cut short, another app's) at the start of a person in
// the middle of a study. The app tells it and shows the launch screen; steps there must not
// overwrite the saved navigation nor end the session, so that once the content is back a
// restart resumes on the same card with the same answers.
#include "BrokenFiles.h"
#include "ControllerHarness.h"
#include "ModelFixture.h"
#include "ProcessReset.h"
#include "StudyScreens.h"

#include "IdentityAliases.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/UserDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace StudyScreens;

namespace {

const QString ANSWER = QStringLiteral("MC Outer View/MC Answer");

// Everything of the person's progress a step could overwrite.
QStringList progressRows()
{
    return ModelFixture::rowsOf(QStringLiteral("SELECT 'state', ordinal, state, command FROM app_state UNION ALL"
                                               " SELECT 'setting', setting_key, setting_value, '' FROM app_setting"
                                               " UNION ALL SELECT 'session', id, app_type, finish_time FROM session"
                                               " UNION ALL SELECT 'set', session_id, question_id, answer_id"
                                               " FROM question_set ORDER BY 1, 2, 3"));
}

struct Broken {
    const char* name;
    // Puts a broken content.db (or none) into the folder.
    bool (*make)(const QString& folder, const QString& good);
};

const Broken BROKEN[] = {
    {"missing", [](const QString&, const QString&) { return true; }},
    {"cut short",
     [](const QString& folder, const QString& good) {
         const QString file = QDir(folder).filePath(QStringLiteral("content.db"));
         return QFile::copy(good, file) && BrokenFiles::truncateTo(file, 3 * 2048);
     }},
    {"another app's",
     [](const QString& folder, const QString&) {
         return QFile::copy(QDir(ModelFixture::sampleContentFolder(QStringLiteral("DOV"), QStringLiteral("jrvnalve")))
                                .filePath(QStringLiteral("content.db")),
                            QDir(folder).filePath(QStringLiteral("content.db")));
     }},
};

// From the launch screen to the answer card of a wrong answer to the study's first question.
void toWrongAnswer(ControllerHarness& h)
{
    h.start();
    ASSERT_NO_FATAL_FAILURE(toMCQuestion(h));
    ASSERT_TRUE(chooseAnswer(h, wrongAnswerOfCurrent()));
}

// The end of one process: nothing of it holds the files any longer.
void endProcess()
{
    ProcessReset::resetCore(AppPaths::storageFolder());
}

TEST(UnreadableContent, StepsOnTheLaunchScreenKeepTheSavedPlaceForTheNextStart)
{
    for (const Broken& broken : BROKEN) {
        SCOPED_TRACE(broken.name);
        QString good;
        QStringList savedStack;
        QStringList before;
        int session = 0;
        {
            ControllerHarness h(QStringLiteral("jrvosket"));
            install();
            ASSERT_NO_FATAL_FAILURE(toWrongAnswer(h));
            ASSERT_EQ(h.activeScreen(), ANSWER);
            good = ContentDB::it().filePath();
            savedStack = h.savedStack();
            session = AppModel::it().sessionId();
            before = progressRows();
        }
        endProcess();

        QTemporaryDir brokenFolder;
        ASSERT_TRUE(broken.make(brokenFolder.path(), good));
        {
            ControllerHarness h(QStringLiteral("jrvosket"));
            install();
            AppPaths::setInstallFolder(brokenFolder.path());
            h.start();
            EXPECT_FALSE(h.controller().startupError().isEmpty());
            EXPECT_EQ(h.stateName(), "MC Splash");
            // A step that ends with a save, and a start that cannot open the content.
            EXPECT_TRUE(h.press(C::HELP, B::HELP));
            EXPECT_EQ(h.stateName(), "MC Help");
            EXPECT_TRUE(h.press(C::CLOSE, B::CLOSE));
            EXPECT_EQ(h.stateName(), "MC Splash");
            h.press(C::START, B::START);
            EXPECT_EQ(h.stateName(), "MC Splash");
            EXPECT_EQ(progressRows(), before);
        }
        endProcess();

        // The content back in place.
        {
            ControllerHarness h(QStringLiteral("jrvosket"));
            install();
            h.start();
            EXPECT_TRUE(h.controller().startupError().isEmpty());
            EXPECT_EQ(h.activeScreen(), ANSWER);
            EXPECT_EQ(h.historyNames(), savedStack);
            EXPECT_EQ(AppModel::it().sessionId(), session);
            // And the study goes on from there, saved again.
            ASSERT_TRUE(h.press(C::NEXT, B::NEXT));
            EXPECT_EQ(h.stateName(), "MC Question");
            EXPECT_EQ(h.savedStack(), h.historyNames());
        }
        endProcess();
        QFile::remove(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("user.db")));
    }
}

// A returning person back on the launch screen with a session current: the start leaves
// content.db and the study model alone, a step there keeps the position stored for that
// session, and a new study still starts (ending the old session).
TEST(ReturningStart, TheLaunchScreenLeavesTheStudyForLater)
{
    int session = 0;
    QStringList position;
    const QString positionQuery = QStringLiteral(
        "SELECT setting_key, setting_value FROM app_setting WHERE setting_key LIKE 'model%' ORDER BY 1");
    {
        ControllerHarness h(QStringLiteral("jrvosket"));
        install();
        ASSERT_NO_FATAL_FAILURE(toWrongAnswer(h));
        ASSERT_TRUE(h.press(C::NEXT, B::NEXT));
        session = AppModel::it().sessionId();
        position = ModelFixture::rowsOf(positionQuery);
        h.writeSavedStack({QStringLiteral("MC Splash|<start>")});
    }
    endProcess();
    {
        ControllerHarness h(QStringLiteral("jrvosket"));
        install();
        h.start();
        EXPECT_EQ(h.stateName(), "MC Splash");
        EXPECT_FALSE(ContentDB::it().isOpen());
        EXPECT_TRUE(AppModel::it().studyPending());
        EXPECT_EQ(AppModel::it().sessionId(), session);
        EXPECT_TRUE(h.press(C::HELP, B::HELP));
        EXPECT_TRUE(h.press(C::CLOSE, B::CLOSE));
        EXPECT_EQ(h.savedStack(), QStringList{QStringLiteral("MC Splash|<start>")});
        EXPECT_EQ(ModelFixture::rowsOf(positionQuery), position);

        ASSERT_TRUE(h.press(C::START, B::START));
        EXPECT_EQ(h.stateName(), "MC Chapter None");
        EXPECT_NE(AppModel::it().sessionId(), session);
        EXPECT_EQ(ModelFixture::rowsOf(QStringLiteral("SELECT finish_time > 0 FROM session WHERE id = :id"),
                                       {{":id", session}}),
                  QStringList{QStringLiteral("1")});
    }
    endProcess();
}

}  // namespace
