// A study ended by the end of its process and started again on the same user folder: the
// app comes back on the same page and side, with the same title, lines, text and counts.
// Both runs are fresh processes of this executable on the real screens; the first ends
// abruptly mid-study, so that nothing is saved beyond the last step.
#include "IdentityAliases.h"
#include "QtPrinters.h"
#include "gui/FastAnimationClock.h"
#include "gui/LiveApp.h"
#include "gui/StudyEntry.h"
#include "suite/view/StudyPageView.h"
#include "view/TvxTextField.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The steps of one app from its launch screen to the middle of its study.
struct Walk {
    const char* app;  // the test's name for it
    const char* appType;
    void (*steps)(LiveApp&);
    // The page the walk ends on, as described() gives it (text left out).
    const char* expected;
};

void reviewNotes(LiveApp& live)
{
    enterStudy(live, "RN");
    ASSERT_TRUE(live.waitForPage("RNOddNoteView", TS::RN_STUDY));
    live.tap("RN_btnNext");  // the instructions
    ASSERT_TRUE(live.waitForPage("RNEvenNoteView", TS::RN_STUDY));
    live.tap("RN_btnNext");
    ASSERT_TRUE(live.waitForPage("RNOddNoteView", TS::RN_STUDY));
    live.tap("RN_btnNext");
    ASSERT_TRUE(live.waitForPage("RNEvenNoteView", TS::RN_STUDY));
}

void flashCards(LiveApp& live)
{
    enterStudy(live, "FC");
    const auto drop = [&](const char* pile) {
        live.tap("btnSAQuestionFlip");
        ASSERT_TRUE(live.waitForPage("FCAnswerView", TS::SA_ANSWER));
        live.tap(pile);
        ASSERT_TRUE(live.waitForPage("FCQuestionView", TS::SA_QUESTION));
    };
    ASSERT_TRUE(live.waitForPage("FCQuestionView", TS::SA_QUESTION));
    drop("btnSAAnswerGood");  // the instructions
    drop("btnSAAnswerGood");
    drop("btnSAAnswerBad");
    live.tap("btnSAQuestionFlip");
    ASSERT_TRUE(live.waitForPage("FCAnswerView", TS::SA_ANSWER));
}

const Walk WALKS[] = {
    {"RN", "jrvnalve", reviewNotes, "RNEvenNoteView | rnStudy | 3 of 4 | Chapter: 1 | Page: 1-"},
    {"FC", "jrvbresk", flashCards, "FCAnswerView | saAnswer | 3 of 8 | bad 1, good 1 | Chapter: 1 | Page: 1-"},
};

const Walk& walkOf(const QString& app)
{
    for (const Walk& w : WALKS)
        if (app == QLatin1String(w.app))
            return w;
    return WALKS[0];
}

// What the study screen shows: the page's class, toolbar state, title, counters, lines and
// the start of its text.
QString described(const LiveApp& live)
{
    auto* page = live.page<StudyPageView>();
    if (!page)
        return QStringLiteral("no page");
    QStringList parts{QLatin1String(page->metaObject()->className()), live.app->toolbars()->currentToolbar()->name(),
                      live.labelText("topLabel")};
    if (live.isShown("lblBadPile"))
        parts << QStringLiteral("bad %1, good %2").arg(live.labelText("lblBadPile"), live.labelText("lblGoodPile"));
    parts << page->chapterLabel()->text() << page->pageLabel()->text();
    const QTextDocument* text = page->pageText()->document();
    parts << (text ? text->toPlainText().simplified().left(40) : QString());
    return parts.join(QStringLiteral(" | "));
}

// Runs this executable once more in the given phase on the storage folder; gives what it shows.
QString runPhase(const QString& app, const QString& phase, const QString& storage)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("JRV_STUDY_RESTART_APP", app);
    env.insert("JRV_STUDY_RESTART_PHASE", phase);
    env.insert("JRV_STUDY_RESTART_STORAGE", storage);
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=StudyRestartHelper.Phase"});
    EXPECT_TRUE(process.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    for (const QString& line : output.split('\n'))
        if (line.startsWith("SHOWN: "))
            return line.mid(7);
    ADD_FAILURE() << phase.toStdString() << " showed nothing: " << output.toStdString();
    return {};
}

// One phase in a process of its own, registered only when a restart test starts it.
class Phase : public ::testing::Test {
    void TestBody() override;
};

[[maybe_unused]] const bool phaseRegistered = std::getenv("JRV_STUDY_RESTART_APP")
                                              && (::testing::RegisterTest(
                                                      "StudyRestartHelper", "Phase", nullptr, nullptr, __FILE__,
                                                      __LINE__, []() -> ::testing::Test* { return new Phase; }),
                                                  true);

void Phase::TestBody()
{
    const Walk& walk = walkOf(qEnvironmentVariable("JRV_STUDY_RESTART_APP"));
    const bool resume = qEnvironmentVariable("JRV_STUDY_RESTART_PHASE") == QLatin1String("resume");
    AppPaths::setStorageFolder(qEnvironmentVariable("JRV_STUDY_RESTART_STORAGE"));
    FastAnimationClock clock;
    LiveApp live;
    live.start(QLatin1String(walk.appType));
    if (resume) {
        ASSERT_TRUE(ScreenTest::pumpUntil(
            [&] {
                SuiteView* page = live.page();
                return page && page->isActiveScreen() && live.idle() && live.app->toolbars()->currentToolbar();
            },
            5000))
            << live.log.lines().join('\n').toStdString();
        ScreenTest::pump(30);
    } else {
        walk.steps(live);
    }
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(live.log.contains("Unhandled state")) << live.log.lines().join('\n').toStdString();
    live.save(QStringLiteral("restart-%1-%2").arg(QLatin1String(walk.app), resume ? "after" : "before"));
    std::printf("SHOWN: %s\n", qPrintable(described(live)));
    std::fflush(stdout);
    if (!resume && !HasFailure())
        std::_Exit(0);  // the end of the process, mid-study: nothing more is saved
}

class StudyRestart : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(StudyRestart, ComesBackOnTheSamePageWithTheSameCounts)
{
    const QString app = QLatin1String(GetParam());
    QTemporaryDir storage;
    ASSERT_TRUE(storage.isValid());
    const QString before = runPhase(app, "walk", storage.path());
    EXPECT_TRUE(before.startsWith(QLatin1String(walkOf(app).expected))) << before.toStdString();
    const QString after = runPhase(app, "resume", storage.path());
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(EachStudy, StudyRestart, ::testing::Values("RN", "FC"),
                         [](const auto& info) { return std::string(info.param); });
