// A study whose saves start failing halfway: each failed step is told, the study goes back to
// its last saved screen with the models as user.db holds them, and a restart agrees with what
// was shown, saved and answered.
#include "BrokenFiles.h"
#include "ControllerHarness.h"
#include "ProcessReset.h"
#include "RefusingFileWrites.h"
#include "StudyScreens.h"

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
    ASSERT_TRUE(h.press(C::START, B::START));
    ASSERT_TRUE(tapChapter(h, 1, true));
    ASSERT_TRUE(h.press(C::NEXT, B::STUDY));
    ASSERT_TRUE(tapFilter(h, Q::ALL));
    ASSERT_TRUE(h.press(C::NEXT, B::NEXT));  // the instructions
    ASSERT_EQ(h.stateName(), "MC Question");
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
            QObject::connect(&h.controller(), &JRVSuite::errorRaised,
                             [&](const QString&, const QString& message) { told << message; });
            for (int step = 0; step < 4; ++step)
                stepOn(h, step);
            ASSERT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
            ASSERT_EQ(h.savedStack(), h.historyNames());

            c.fail();
            for (int step = 4; step < 1000 && told.isEmpty() && !HasFailure(); ++step)
                stepOn(h, step);
            ASSERT_FALSE(told.isEmpty()) << "no save failed";
            const QString file = QFileInfo(UserDB::it().filePath()).absoluteFilePath();
            EXPECT_EQ(told.first(), Resource::it().getString(QStringLiteral("error.stepNotSaved")) + QLatin1Char(' ')
                                        + Resource::it().getString(QLatin1String(c.cause), {file}));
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
        {
            ControllerHarness h(QLatin1String(c.appType));
            install();
            h.start();
            EXPECT_EQ(shown(h), lastTold);
            EXPECT_EQ(h.savedStack(), h.historyNames());
            expectAnswersAndStatesAgree();
        }
        ProcessReset::resetCore(AppPaths::storageFolder());
        QFile::remove(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("user.db")));
    }
}

// A commit the database file itself refuses (its journal written, the file not): until the
// file takes writes again the journal cannot be played back, so nothing saved can be read.
// Going on from a screen without it (the launch screen, as before) disagreed with the next
// start; the person is told and the app closes, and started again with the file writable it
// shows the step before the failed one, with nothing of that step stored.
TEST(FailedSave, ACommitTheDatabaseFileRefusesClosesTheAppAndTheRestartShowsTheLastSavedStep)
{
    RefusingFileWrites layer;  // before any connection of the test
    const struct {
        const char* name;
        std::function<std::shared_ptr<void>(const QString& file)> refuse;  // nullptr: cannot here
    } cases[] = {
        {"the engine's file layer refuses",
         [&](const QString&) {
             layer.setRefusing(true);
             return std::shared_ptr<void>(&layer, [](RefusingFileWrites* l) { l->setRefusing(false); });
         }},
        {"the file is made unwritable",
         [](const QString& file) {
             auto refusing = std::make_shared<BrokenFiles::Unwritable>(file);
             return refusing->holds() ? std::shared_ptr<void>(refusing) : nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shown before;
        QStringList told, closing;
        bool refused = false;
        {
            ControllerHarness h(QStringLiteral("jrvosket"));
            install();
            toStudy(h);
            QObject::connect(&h.controller(), &JRVSuite::errorRaised,
                             [&](const QString&, const QString& message) { told << message; });
            QObject::connect(&h.controller(), &JRVSuite::closingError,
                             [&](const QString&, const QString& message) { closing << message; });
            for (int step = 0; step < 3; ++step)
                stepOn(h, step);
            ASSERT_EQ(h.stateName(), "MC Answer");
            before = shown(h);
            const QString file = QFileInfo(UserDB::it().filePath()).absoluteFilePath();
            if (const std::shared_ptr<void> refusal = c.refuse(file)) {
                refused = true;
                stepOn(h, 3);  // next: a commit that reaches the file
            }
            if (refused) {
                EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
                ASSERT_EQ(closing.size(), 1);
                EXPECT_EQ(closing.first(),
                          Resource::it().getString(QStringLiteral("error.stepNotSavedClosing")) + QLatin1Char(' ')
                              + Resource::it().getString(QStringLiteral("error.userDBNotWritable"), {file}));
            }
        }
        ProcessReset::resetCore(AppPaths::storageFolder());
        if (refused) {
            ControllerHarness h(QStringLiteral("jrvosket"));
            install();
            h.start();
            EXPECT_EQ(shown(h), before);
            EXPECT_EQ(h.savedStack(), h.historyNames());
            expectAnswersAndStatesAgree();
        }
        ProcessReset::resetCore(AppPaths::storageFolder());
        QFile::remove(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("user.db")));
    }
}
