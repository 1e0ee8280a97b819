// The real executables (built with the tests' loopback addresses), started on the offscreen
// platform with a home folder of their own, so that no user's data is touched.
#include "TestPaths.h"
#include "suite/Config.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// One app process with a private home folder. The constructor only prepares it, start launches it,
// and the destructor ends it if it still runs, so a failed assertion leaves no process behind. The
// home folder must outlive it, which is why the tests declare the QTemporaryDir first.
class RunningApp {
public:
    RunningApp(const QString& home, const QString& appType)
    {
        // The rest of the tests' environment is passed on. The XDG folders are set as well as HOME
        // because a value inherited for one of them would be used instead of the default below
        // HOME.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QDir().mkpath(home + QStringLiteral("/run"));
        // The runtime folder has to be accessible to its owner alone, as the XDG rules demand.
        QFile::setPermissions(home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        process.setProcessEnvironment(env);
        process.setProgram(QDir(TestPaths::appDir()).filePath(appType));
        process.setProcessChannelMode(QProcess::SeparateChannels);
    }
    ~RunningApp()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            // Waits so that the process has stopped writing before its home folder is removed.
            process.waitForFinished(5000);
        }
    }
    bool start()
    {
        process.start();
        // True means only that the executable runs, not that the app is ready; the tests wait for
        // user.db for that.
        return process.waitForStarted(5000);
    }

    QProcess process;
};

// The one file of that name below the folder, or "".
QString findFile(const QString& root, const QString& name)
{
    QDirIterator it(root, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// Asks pred at once and then every 20 ms until it holds or the time is over. pred is asked before
// the clock, so a condition that already holds succeeds even with a limit of 0.
bool waitFor(const std::function<bool()>& pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// Each name is at once the executable, the folder of its content and part of the path of its user
// data.
const char* APP_TYPES[] = {"jrvsuite", "jrvnalve", "jrvbresk", "jrvosket", "jrvtemric"};
}  // namespace

TEST(AppProcess, FirstStartCreatesItsFilesAndASecondInstanceEndsAtOnce)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    RunningApp first(home.path(), QStringLiteral("jrvsuite"));
    ASSERT_TRUE(first.start());
    QString userDb;
    // The lambda also keeps the path it finds, from which the storage folder is derived.
    ASSERT_TRUE(waitFor([&] { return !(userDb = findFile(home.path(), QStringLiteral("user.db"))).isEmpty(); }, 15000));
    const QString storage = QFileInfo(userDb).absolutePath();

    QFile config(QDir(storage).filePath(QStringLiteral("config.xml")));
    // There is no further wait for config.xml, so the app must have written it by the time user.db
    // appears.
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_EQ(config.readAll(), Config::firstFileContent());
    const QFileInfo guard(QDir(storage).filePath(QStringLiteral("mtx/_1deri.mtx")));
    EXPECT_TRUE(guard.exists());
    EXPECT_EQ(guard.size(), 0);
    EXPECT_EQ(findFile(home.path(), QStringLiteral("logfile.txt")), QString());

    // It gets the same home as the first, and so meets the first one's guard.
    RunningApp second(home.path(), QStringLiteral("jrvsuite"));
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(second.process.waitForFinished(5000));
    // Stricter than the wait above: an instance that takes four seconds to end passes the wait but
    // fails here.
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    // The first goes on, with its guard.
    QThread::msleep(300);
    EXPECT_EQ(first.process.state(), QProcess::Running);
    EXPECT_TRUE(guard.exists());
    EXPECT_EQ(findFile(home.path(), QStringLiteral("logfile.txt")), QString());
}

TEST(AppProcess, AKilledInstanceLeavesNoLockBehind)
{
    QTemporaryDir home;
    {
        RunningApp first(home.path(), QStringLiteral("jrvnalve"));
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(waitFor([&] { return !findFile(home.path(), QStringLiteral("user.db")).isEmpty(); }, 15000));
        // A killed process cannot clean up after itself, so whatever marks it as running must lose
        // its force when the process ends.
        first.process.kill();
        ASSERT_TRUE(first.process.waitForFinished(5000));
    }
    RunningApp next(home.path(), QStringLiteral("jrvnalve"));
    ASSERT_TRUE(next.start());
    // An app that took itself for a second instance would end by itself; the pause gives it time
    // to do so.
    QThread::msleep(1500);
    EXPECT_EQ(next.process.state(), QProcess::Running);
}

class EachApp : public ::testing::TestWithParam<const char*> {};

TEST_P(EachApp, StartsFromTheBuildWithItsContentAndKeepsRunning)
{
    const QString appType = QLatin1String(GetParam());
    ASSERT_TRUE(QFile::exists(QDir(TestPaths::shareDir()).filePath(appType + QStringLiteral("/content.db"))));
    QTemporaryDir home;
    RunningApp app(home.path(), appType);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(waitFor([&] { return !findFile(home.path(), QStringLiteral("user.db")).isEmpty(); }, 15000));
    // Catches an app that creates its files and then ends soon after.
    QThread::msleep(800);
    EXPECT_EQ(app.process.state(), QProcess::Running) << app.process.readAllStandardError().toStdString();
    // Each app keeps its own folder.
    EXPECT_TRUE(findFile(home.path(), QStringLiteral("user.db")).contains(appType));
}

// GoogleTest expands the parameters when the program runs, so the test defined below is covered
// too: two tests for five apps make ten runs.
INSTANTIATE_TEST_SUITE_P(Apps, EachApp, ::testing::ValuesIn(APP_TYPES));

// The web engine is loaded only by the contact page: an app on its launch screen has none of
// its libraries mapped.
TEST_P(EachApp, OnItsLaunchScreenItHasNotLoadedTheWebEngine)
{
    QTemporaryDir home;
    RunningApp app(home.path(), QLatin1String(GetParam()));
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(waitFor([&] { return !findFile(home.path(), QStringLiteral("user.db")).isEmpty(); }, 15000));
    QThread::msleep(800);
    // On Linux this file lists the libraries mapped into a live process, so it is read while the
    // app still runs.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.process.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the maps must list the app's libraries";
    EXPECT_FALSE(mapped.contains("WebEngine"));
    EXPECT_FALSE(mapped.contains("jrvwebview"));
}
