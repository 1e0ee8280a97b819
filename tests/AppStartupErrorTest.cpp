// Start-up with a user database that is not this app's, or not a database at all: a fatal
// alert that names the problem, no controller, the app exits when the alert is dismissed, and
// the file stays as it was. And a notice check that fails: one warning, nothing shown.
#include "Alert.h"
#include "App.h"
#include "BrokenFiles.h"
#include "BuildSettings.h"
#include "IdentityAliases.h"
#include "LogCapture.h"
#include "ProcessReset.h"
#include "Resource.h"
#include "Tell.h"
#include "TestPaths.h"
#include "gui/ScreenTestSupport.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/RNModel.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/UserDB.h"
#include "suite/security/TvxApplicationMutex.h"
#include "view/SuiteView.h"
#include "view/ViewNavigator.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString userDbPath()
{
    return QDir(AppPaths::storageFolder()).filePath(UserDB::fileNameOnDisk());
}

using BrokenFiles::digest;

// The review-notes app started over whatever user.db the test left, as a process starts it.
struct StartedApp {
    App app;
    bool exited = false;
    StartedApp()
    {
        Config::setBuiltInDefaults(QStringLiteral("jrvnalve"), BuildSettings::sku());
        EXPECT_TRUE(TvxApplicationMutex::it().capture());
        QObject::connect(&app, &App::exited, [this] { exited = true; });
        app.resize(480, 800);
        app.show();
        app.onInitialize();
    }
};

// Starts the review-notes app over whatever user.db the test left, and expects the fatal alert.
void expectFatalStart(const QString& expectedMessage)
{
    const QByteArray before = digest(userDbPath());
    StartedApp started;
    App& app = started.app;
    const bool& exited = started.exited;
    EXPECT_EQ(app.controller(), nullptr);
    Alert* alert = Tell::it().lastPopup();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), Resource::it().getString(QStringLiteral("title.fatalError")));
    EXPECT_EQ(alert->message(), expectedMessage);
    ScreenTest::pump(50);
    EXPECT_FALSE(exited) << "the app waits for the alert";
    EXPECT_EQ(alert->rejectButton(), nullptr) << "one button";
    QTest::mouseClick(alert->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return exited; }, 2000));
    EXPECT_EQ(app.exitCode(), App::EXIT_FAILED);
    EXPECT_FALSE(TvxApplicationMutex::it().owned());
    EXPECT_EQ(digest(userDbPath()), before);
}

// user.db as a killed run leaves it: its last commits only in the write-ahead log beside it.
void leaveLogAsAKillDoes(const QString& sku, const QString& app)
{
    UserDB::it().install(sku, app);
    ASSERT_TRUE(UserDB::it().commonPlainQuery("INSERT INTO app_setting VALUES ('last', 'in the log')"));
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile::remove(userDbPath() + ".killed" + suffix);
        ASSERT_TRUE(QFile::copy(userDbPath() + suffix, userDbPath() + ".killed" + suffix));
    }
    UserDB::it().close();
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile::remove(userDbPath() + suffix);
        ASSERT_TRUE(QFile::rename(userDbPath() + ".killed" + suffix, userDbPath() + suffix));
    }
    ASSERT_GT(QFileInfo(userDbPath() + "-wal").size(), 0);
}
}  // namespace

TEST(AppStartupError, AUserDatabaseOfAnotherAppIsAFatalAlertAndTheFileStays)
{
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_MC->name());
    UserDB::it().close();
    expectFatalStart(Resource::it().getString(QStringLiteral("error.mismatchedAPP"), {userDbPath()}));
}

TEST(AppStartupError, AUserDatabaseOfAnotherEditionIsAFatalAlert)
{
    const QString other = BuildSettings::sku() == Config::ZIRU ? QStringLiteral("DOV") : QStringLiteral("ZIRU");
    UserDB::it().install(other, JRVSuiteDatabaseAppIdentity::ANDROID_RN->name());
    UserDB::it().close();
    expectFatalStart(Resource::it().getString(QStringLiteral("error.mismatchedSKU"), {userDbPath()}));
}

// A user.db broken on purpose: the start tells what it is and ends with a failure code, and the
// file (with its journal) stays byte for byte as it was. A damaged file is offered to be set
// aside; quitting there leaves it too.
TEST(AppStartupError, ABrokenUserDatabaseIsToldAndStaysAsItWas)
{
    const QString sku = BuildSettings::sku();
    const QString rn = JRVSuiteDatabaseAppIdentity::ANDROID_RN->name();
    const struct {
        const char* name;
        std::function<void(const QString& path)> breakIt;
        const char* logged;  // part of the log line that says why
    } cases[] = {
        {"zero bytes", [](const QString& p) { ASSERT_TRUE(BrokenFiles::truncateTo(p, 0)); }, "an empty file"},
        {"truncated", [](const QString& p) { ASSERT_TRUE(BrokenFiles::truncateTo(p, QFileInfo(p).size() / 2)); },
         "UserDB:open"},
        {"random bytes",
         [](const QString& p) {
             QByteArray bytes(16384, '\0');
             for (int i = 0; i < bytes.size(); ++i)
                 bytes[i] = char((i * 7919 + 13) % 251);
             ASSERT_TRUE(BrokenFiles::writeBytes(p, bytes));
         },
         "UserDB:open"},
        {"first page", [](const QString& p) { ASSERT_TRUE(BrokenFiles::damagePage(p, 0)); }, "UserDB:open"},
        {"second page", [](const QString& p) { ASSERT_TRUE(BrokenFiles::damagePage(p, 1)); }, "UserDB:open"},
        {"middle page",
         [](const QString& p) { ASSERT_TRUE(BrokenFiles::damagePage(p, int(QFileInfo(p).size() / 2048 / 2))); },
         "UserDB:open"},
        {"last page",
         [](const QString& p) { ASSERT_TRUE(BrokenFiles::damagePage(p, int(QFileInfo(p).size() / 2048) - 1)); },
         "UserDB:open"},
        // Writing the log back into the damaged file on closing changed both.
        {"second page, with the log a killed run leaves",
         [&](const QString& p) {
             leaveLogAsAKillDoes(sku, rn);
             ASSERT_TRUE(BrokenFiles::damagePage(p, 1));
         },
         "UserDB:open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(userDbPath());
        QFile::remove(userDbPath() + "-journal");
        QFile::remove(userDbPath() + "-wal");
        UserDB::it().install(sku, rn);
        UserDB::it().close();
        c.breakIt(userDbPath());
        const QStringList filesBefore = QDir(AppPaths::storageFolder()).entryList({"*.db*"}, QDir::Files);
        const QByteArray before = BrokenFiles::digest(userDbPath());
        const QByteArray journal = BrokenFiles::digest(userDbPath() + "-journal");
        const QByteArray wal = BrokenFiles::digest(userDbPath() + "-wal");

        LogCapture log;
        StartedApp started;
        App& app = started.app;
        const bool& exited = started.exited;
        EXPECT_EQ(app.controller(), nullptr);
        Alert* alert = Tell::it().lastPopup();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(),
                  Resource::it().getString(QStringLiteral("error.userDBDamagedChoice"), {userDbPath()}));
        EXPECT_TRUE(log.contains(QLatin1String(c.logged))) << log.lines().join('\n').toStdString();
        ASSERT_NE(alert->rejectButton(), nullptr) << "two choices";
        EXPECT_EQ(alert->rejectButton()->text(), Resource::it().getString(QStringLiteral("button.quit")));
        QTest::mouseClick(alert->rejectButton(), Qt::LeftButton);
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return exited; }, 2000));
        EXPECT_EQ(app.exitCode(), App::EXIT_FAILED);
        EXPECT_FALSE(TvxApplicationMutex::it().owned());
        UserDB::it().close();
        EXPECT_EQ(BrokenFiles::digest(userDbPath()), before);
        EXPECT_EQ(BrokenFiles::digest(userDbPath() + "-journal"), journal);
        EXPECT_EQ(BrokenFiles::digest(userDbPath() + "-wal"), wal);
        EXPECT_EQ(QDir(AppPaths::storageFolder()).entryList({"*.db*"}, QDir::Files), filesBefore);
    }
}

// A progress file that cannot be written: told as such at the start, and nothing written.
TEST(AppStartupError, AUserDatabaseThatCannotBeWrittenIsAFatalAlert)
{
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_RN->name());
    UserDB::it().close();
    BrokenFiles::Unwritable locked(userDbPath());
    if (!locked.holds())
        GTEST_SKIP() << "this file system lets every change through";
    LogCapture log;
    const QString told = Resource::it().getString(QStringLiteral("error.userDBNotWritable"), {userDbPath()});
    expectFatalStart(told);
    EXPECT_TRUE(log.contains(QStringLiteral("can only be read"))) << log.lines().join('\n').toStdString();
    // Logged once, with the detail, not again as the alert opens.
    EXPECT_EQ(log.matching(told).size(), 1) << log.lines().join('\n').toStdString();
}

// Setting the damaged file aside: it, its write-ahead log and the spent journal an earlier
// version left move under a name with the time, next to an earlier kept one (never over it),
// and the app starts afresh on a new file.
TEST(AppStartupError, SettingADamagedUserDatabaseAsideStartsAfresh)
{
    const QString sku = BuildSettings::sku();
    leaveLogAsAKillDoes(sku, JRVSuiteDatabaseAppIdentity::ANDROID_RN->name());
    ASSERT_TRUE(BrokenFiles::damagePage(userDbPath(), 1));
    ASSERT_TRUE(BrokenFiles::writeBytes(userDbPath() + "-journal", QByteArray(512, '\0')));
    const QByteArray before = BrokenFiles::digest(userDbPath());
    const QByteArray journal = BrokenFiles::digest(userDbPath() + "-journal");
    const QByteArray wal = BrokenFiles::digest(userDbPath() + "-wal");
    UserDB::setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(15, 30, 12)); });
    const QString earlier = QDir(AppPaths::storageFolder()).filePath("user-20240501-153012.db");
    ASSERT_TRUE(BrokenFiles::writeBytes(earlier, "kept before"));

    StartedApp started;
    App& app = started.app;
    Alert* alert = Tell::it().lastPopup();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->rejectButton(), nullptr);
    for (const QSize size : {QSize(480, 800), QSize(320, 480), QSize(800, 480)}) {
        app.resize(size);
        alert->position();
        ScreenTest::pump(20);
        // Both choices whole inside the popup, and the popup inside the window.
        EXPECT_TRUE(alert->rect().contains(alert->rejectButton()->geometry()));
        EXPECT_GE(alert->closeButton()->x(), 0);
        for (const QPushButton* b : {alert->closeButton(), alert->rejectButton()}) {
            EXPECT_GE(b->width(), b->sizeHint().width())
                << "caption cut: " << b->text().toStdString() << " at " << size.width();
        }
        EXPECT_LE(alert->width(), size.width());
        EXPECT_LE(alert->height(), size.height());
        ASSERT_TRUE(alert->grab().save(
            TestPaths::outputDir() + QStringLiteral("/damaged-choice-%1x%2.png").arg(size.width()).arg(size.height())));
    }
    app.resize(480, 800);
    QTest::mouseClick(alert->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return app.controller() != nullptr; }, 5000));

    const QString kept = QDir(AppPaths::storageFolder()).filePath("user-20240501-153012-2.db");
    EXPECT_EQ(BrokenFiles::digest(kept), before);
    EXPECT_EQ(BrokenFiles::digest(kept + "-journal"), journal);
    EXPECT_EQ(BrokenFiles::digest(kept + "-wal"), wal);
    // Nothing of the kept file is played into the new one.
    EXPECT_FALSE(QFileInfo::exists(userDbPath() + "-journal"));
    QFile earlierFile(earlier);
    ASSERT_TRUE(earlierFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlierFile.readAll(), "kept before");
    EXPECT_TRUE(UserDB::it().isOpen());
    EXPECT_NE(BrokenFiles::digest(userDbPath()), before);
    ASSERT_TRUE(ScreenTest::pumpUntil(
        [&] {
            SuiteView* screen = app.viewNavigator()->activeScreen();
            return screen && QLatin1String(screen->metaObject()->className()) == QLatin1String("RNSplashView");
        },
        5000));
    EXPECT_TRUE(TvxApplicationMutex::it().owned());
}

// A saved study whose content database will not open (the install folder holds the other
// edition's): the controller's start-up error is shown as an error, and the app starts afresh
// on its launch screen.
TEST(AppStartupError, ARestoreWhoseContentWillNotOpenIsShownAndTheAppStartsOnItsLaunchScreen)
{
    const QString appType = QStringLiteral("jrvnalve");
    const QString sku = BuildSettings::sku();
    const QString other = sku == Config::ZIRU ? QStringLiteral("DOV") : QStringLiteral("ZIRU");
    const QString rn = JRVSuiteDatabaseAppIdentity::ANDROID_RN->name();
    auto contentOf = [&](const QString& edition) {
        return QDir(TestPaths::contentDir()).filePath(edition + "/" + appType + "/content.db");
    };
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    const QString installed = QDir(install.path()).filePath(ContentDB::fileNameOnDisk());
    AppPaths::setInstallFolder(install.path());
    Config::setBuiltInDefaults(appType, sku);

    // An earlier run: a study saved in the middle, over this edition's content.
    ASSERT_TRUE(QFile::copy(contentOf(sku), installed));
    UserDB::it().install(sku, rn);
    UserDB::it().open(sku, rn);
    AppModel::it().startNewSession(JRVSuiteApplicationIdentity::JRV_NALVE);
    ASSERT_GT(AppModel::it().sessionId(), 0);
    ASSERT_TRUE(AppModel::it().saveAppState(
        {{S::RN_SPLASH, CommandIdentity::START_UP}, {S::RN_ODD_NOTE, JRVSuiteCommandIdentity::NEXT}}));
    // The process ends: the databases close, the saved rows stay.
    ContentDB::it().close();
    UserDB::it().close();

    // Now the install folder holds the other edition's content.
    ASSERT_TRUE(QFile::remove(installed));
    ASSERT_TRUE(QFile::copy(contentOf(other), installed));

    LogCapture log;
    ASSERT_TRUE(TvxApplicationMutex::it().capture());
    App app;
    app.resize(480, 800);
    app.show();
    app.onInitialize();
    ASSERT_NE(app.controller(), nullptr);
    const QString expected = Resource::it().getString(QStringLiteral("error.mismatchedSKU"), {installed});
    EXPECT_EQ(app.controller()->startupError(), expected);
    Alert* alert = Tell::it().lastPopup();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), Resource::it().getString(QStringLiteral("title.nonfatalError")));
    EXPECT_EQ(alert->message(), expected);
    EXPECT_TRUE(log.contains(expected)) << log.lines().join('\n').toStdString();
    EXPECT_EQ(AppModel::it().sessionId(), 0);
    EXPECT_FALSE(ContentDB::it().isOpen());

    QTest::mouseClick(alert->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] {
        SuiteView* screen = app.viewNavigator()->activeScreen();
        return screen && QLatin1String(screen->metaObject()->className()) == QLatin1String("RNSplashView");
    }));
    EXPECT_TRUE(TvxApplicationMutex::it().owned()) << "an error, not the end of the app";
}

TEST(AppNotice, AFailedNoticeCheckLogsOneWarningAndShowsNothing)
{
    LogCapture log;
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    ASSERT_TRUE(TvxApplicationMutex::it().capture());
    App app;
    app.resize(480, 800);
    app.show();
    app.onInitialize();
    ASSERT_NE(app.controller(), nullptr);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return log.contains(QStringLiteral("App:httpFault")); }, 10000));
    ScreenTest::pump(100);
    EXPECT_EQ(log.matching(QStringLiteral("App:httpFault")).size(), 1);
    EXPECT_EQ(Tell::it().lastPopup(), nullptr);
}

// A storage folder that cannot be used ends the start with a fatal alert that names it, before
// the guard is taken, and a failure code once the alert is dismissed; what stands there stays.
TEST(AppStorageFolder, AFolderThatCannotBeUsedIsAFatalAlertNamingIt)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString blocker = QDir(root.path()).filePath("blocker");
    const QString locked = QDir(root.path()).filePath("locked");
    const struct {
        const char* name;
        QString folder;
    } cases[] = {
        {"a file in its place", blocker},
        {"its parent a file", QDir(blocker).filePath("jrvnalve-DOV")},
        {"a folder that refuses writes", locked},
    };
    ASSERT_TRUE(BrokenFiles::writeBytes(blocker, "not a folder"));
    ASSERT_TRUE(QDir().mkpath(locked));
    BrokenFiles::Unwritable refusing(locked);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folder == locked && !refusing.holds()) {
            ADD_FAILURE() << "the folder could not be made to refuse writes";
            continue;
        }
        AppPaths::setStorageFolder(c.folder);
        LogCapture log;
        QString seen;
        bool guardHeld = true;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            Alert* alert = Tell::it().lastPopup();
            if (!alert || !alert->isVisible() || !seen.isEmpty())
                return;
            seen = alert->message();
            guardHeld = TvxApplicationMutex::it().owned();
            QTest::mouseClick(alert->closeButton(), Qt::LeftButton);
        });
        poll.start(20);
        const int code = App::launch(QStringLiteral("jrvnalve"));
        poll.stop();
        const QString expected = Resource::it().getString(QStringLiteral("error.storageFolderUnusable"),
                                                          {QDir::toNativeSeparators(c.folder)});
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(guardHeld) << "told before the guard";
        EXPECT_EQ(code, App::EXIT_FAILED);
        EXPECT_TRUE(log.contains(expected)) << log.lines().join('\n').toStdString();
        QFile b(blocker);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(b.readAll(), "not a folder");
        EXPECT_TRUE(QDir(locked).isEmpty());
    }
}

// Damage found while the app runs: a fatal alert, a failure code after OK, nothing more written,
// and the next start offers to set the file aside.
TEST(AppStartupError, DamageFoundWhileRunningEndsTheAppAndTheNextStartOffersTheChoice)
{
    const QString sku = BuildSettings::sku();
    UserDB::it().install(sku, JRVSuiteDatabaseAppIdentity::ANDROID_RN->name());
    UserDB::it().close();
    QByteArray damaged;
    {
        StartedApp started;
        App& app = started.app;
        const bool& exited = started.exited;
        ASSERT_NE(app.controller(), nullptr);
        ScreenTest::pump(50);

        // A page goes bad under the running app; the engine's cache is let go so it reads again.
        for (int page = 1; page < QFileInfo(userDbPath()).size() / 2048; ++page)
            ASSERT_TRUE(BrokenFiles::damagePage(userDbPath(), page));
        damaged = BrokenFiles::digest(userDbPath());
        LogCapture log;
        UserDB::it().commonPlainQuery(QStringLiteral("PRAGMA cache_size = 0"));
        UserDB::it().commonPlainQuery(QStringLiteral("PRAGMA shrink_memory"));
        EXPECT_FALSE(
            UserDB::it().commonPlainQuery(QStringLiteral("SELECT count(*), sum(chapter_id) FROM question_reference")));
        EXPECT_TRUE(UserDB::it().isDamaged());
        ASSERT_TRUE(
            ScreenTest::pumpUntil([&] { return Tell::it().lastPopup() && Tell::it().lastPopup()->isVisible(); }));
        Alert* alert = Tell::it().lastPopup();
        EXPECT_EQ(alert->title(), Resource::it().getString(QStringLiteral("title.fatalError")));
        EXPECT_EQ(alert->message(), Resource::it().getString(QStringLiteral("error.userDBDamaged"), {userDbPath()}));
        EXPECT_TRUE(log.contains(alert->message())) << log.lines().join('\n').toStdString();
        // Writing on would only spread the damage.
        EXPECT_FALSE(UserDB::it().commonPlainQuery(QStringLiteral("DELETE FROM app_state")));
        QTest::mouseClick(alert->closeButton(), Qt::LeftButton);
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return exited; }, 2000));
        EXPECT_EQ(app.exitCode(), App::EXIT_FAILED);
        UserDB::it().close();
    }
    EXPECT_EQ(BrokenFiles::digest(userDbPath()), damaged);

    StartedApp next;
    Alert* offer = Tell::it().lastPopup();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->message(), Resource::it().getString(QStringLiteral("error.userDBDamagedChoice"), {userDbPath()}));
    EXPECT_NE(offer->rejectButton(), nullptr);
}

namespace {
// What stands in a folder, by path inside it: the bytes of each file, where each link points,
// which entries are folders or something else; links are not followed.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        if (info.isSymLink())
            entries[name] = "link to " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            entries[name] = "folder";
        else if (info.isFile())
            entries[name] = digest(info.filePath()).toHex();
        else
            entries[name] = "other";
    }
    return entries;
}

// A tmpfs of a few KiB mounted for the life of the object (root only); empty path when it cannot be.
class SmallFileSystem {
public:
    SmallFileSystem()
    {
        if (geteuid() != 0 || !_mountPoint.isValid())
            return;
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", _mountPoint.path()});
        if (mount.waitForFinished(5000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0)
            _mounted = true;
    }
    ~SmallFileSystem()
    {
        if (_mounted)
            QProcess::execute(QStringLiteral("umount"), {_mountPoint.path()});
    }
    QString path() const { return _mounted ? _mountPoint.path() : QString(); }

private:
    QTemporaryDir _mountPoint;
    bool _mounted = false;
};

// Fills the file system that holds the folder: a file that grows until no byte more fits.
bool fillUp(const QString& folder)
{
    QFile filler(QDir(folder).filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1024, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.unsetError();
    while (filler.write("f", 1) == 1 && filler.flush()) {
    }
    return true;
}
}  // namespace

// Each fault found at the start is told with its cause and what to do about it (or not at all,
// where the app can go on), ends with the right exit code, and leaves every file as it was.
// Before, a full disk was blamed on the folder, a link to nothing on the free space, a journal's
// place taken by a folder and a file without one of its tables were offered to be set aside or
// failed every step, a guard that could not be written ended the app in silence, and a config.xml
// that was a pipe or a link to an endless file hung the start or filled the memory.
TEST(AppStartupChecks, EachFaultIsToldWithItsCauseAndTheFilesStay)
{
    const QString sku = BuildSettings::sku();
    const QString rn = JRVSuiteDatabaseAppIdentity::ANDROID_RN->name();
    SmallFileSystem small;
    enum class Shown { Fatal, Choice, Nothing };
    const struct {
        const char* name;
        std::function<void(const QString& storage)> breakIt;
        Shown shown;
        std::function<QString(const QString& storage)> message;  // the alert's text
        int exitCode;
        const char* logged;
        bool needsSmallFileSystem = false;
    } cases[] = {
        {"no space left", [](const QString& s) { ASSERT_TRUE(fillUp(s)); }, Shown::Fatal,
         [](const QString& s) { return Resource::it().getString("error.storageFull", {s}); }, App::EXIT_FAILED,
         "No space left", true},
        {"user.db a link to nothing",
         [](const QString& s) {
             QFile::remove(s + "/user.db");
             ASSERT_TRUE(QFile::link(s + "/gone/user.db", s + "/user.db"));
         },
         Shown::Fatal,
         [](const QString& s) {
             return Resource::it().getString("error.userDBDanglingLink", {s + "/user.db", s + "/gone/user.db"});
         },
         App::EXIT_FAILED, "a link to nothing"},
        {"the journal's place taken by a folder",
         [](const QString& s) { ASSERT_TRUE(QDir(s).mkpath("user.db-journal/inside")); }, Shown::Fatal,
         [](const QString& s) {
             return Resource::it().getString("error.userDBJournalBlocked", {s + "/user.db-journal"});
         },
         App::EXIT_FAILED, "not a file"},
        {"the log's place taken by a folder",
         [](const QString& s) { ASSERT_TRUE(QDir(s).mkpath("user.db-wal/inside")); }, Shown::Fatal,
         [](const QString& s) { return Resource::it().getString("error.userDBJournalBlocked", {s + "/user.db-wal"}); },
         App::EXIT_FAILED, "not a file"},
        {"no app_state table",
         [](const QString&) {
             UserDB::it().open(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_RN->name());
             ASSERT_TRUE(UserDB::it().commonPlainQuery("DROP TABLE app_state"));
             UserDB::it().close();
         },
         Shown::Choice,
         [](const QString& s) { return Resource::it().getString("error.userDBDamagedChoice", {s + "/user.db"}); },
         App::EXIT_FAILED, "lacks the tables app_state"},
        // Found by the whole-file check alone, which runs on a worker thread while the window is built.
        {"user.db's last page damaged",
         [](const QString& s) {
             ASSERT_TRUE(BrokenFiles::damagePage(s + "/user.db", int(QFileInfo(s + "/user.db").size() / 2048) - 1));
         },
         Shown::Choice,
         [](const QString& s) { return Resource::it().getString("error.userDBDamagedChoice", {s + "/user.db"}); },
         App::EXIT_FAILED, "UserDB:open"},
        {"user.db of another app",
         [](const QString& s) {
             QFile::remove(s + "/user.db");
             UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_MC->name());
             UserDB::it().close();
         },
         Shown::Fatal,
         [](const QString& s) { return Resource::it().getString("error.mismatchedAPP", {s + "/user.db"}); },
         App::EXIT_FAILED, "belongs to another study application"},
        {"mtx a file",
         [](const QString& s) {
             ASSERT_TRUE(QDir(s + "/mtx").removeRecursively());
             ASSERT_TRUE(BrokenFiles::writeBytes(s + "/mtx", "not a folder"));
         },
         Shown::Fatal,
         [](const QString& s) { return Resource::it().getString("error.guardUnusable", {s + "/mtx/_1deri.mtx"}); },
         App::EXIT_FAILED, "Cannot open the guard file"},
        {"the guard file a folder",
         [](const QString& s) {
             ASSERT_TRUE(QFile::remove(s + "/mtx/_1deri.mtx"));
             ASSERT_TRUE(QDir(s).mkpath("mtx/_1deri.mtx"));
         },
         Shown::Fatal,
         [](const QString& s) { return Resource::it().getString("error.guardUnusable", {s + "/mtx/_1deri.mtx"}); },
         App::EXIT_FAILED, "Cannot open the guard file"},
        {"config.xml a named pipe",
         [](const QString& s) {
             ASSERT_TRUE(QFile::remove(s + "/config.xml"));
             ASSERT_EQ(::mkfifo(QFile::encodeName(s + "/config.xml").constData(), 0600), 0);
         },
         Shown::Nothing,
         {},
         0,
         "not a regular file"},
        {"config.xml a link to an endless file",
         [](const QString& s) {
             ASSERT_TRUE(QFile::remove(s + "/config.xml"));
             ASSERT_TRUE(QFile::link("/dev/zero", s + "/config.xml"));
         },
         Shown::Nothing,
         {},
         0,
         "not a regular file"},
        {"config.xml larger than the cap",
         [](const QString& s) {
             ASSERT_TRUE(BrokenFiles::writeBytes(
                 s + "/config.xml", "<config logFile=\"" + QByteArray(Config::MAX_FILE_SIZE, 'x') + "\"/>"));
         },
         Shown::Nothing,
         {},
         0,
         "larger than"},
        {"the saved question index past the end of the set",
         [](const QString&) {
             UserDB::it().open(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_RN->name());
             AppModel::it().startNewSession(JRVSuiteApplicationIdentity::JRV_NALVE);
             RNModel& m = RNModel::it();
             m.selectChapter(m.availableChapters().first().chapterId());
             m.beginStudy(JRVSuiteQuestionStateIdentity::ALL);
             ASSERT_TRUE(AppModel::it().saveAppState(
                 {{S::RN_SPLASH, CommandIdentity::START_UP}, {S::RN_ODD_NOTE, JRVSuiteCommandIdentity::NEXT}}));
             AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::MODEL_QUESTION_INDEX, "999");
             ContentDB::it().close();
             UserDB::it().close();
         },
         Shown::Nothing,
         {},
         0,
         "index 999 is outside the set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root(c.needsSmallFileSystem ? small.path() + "/XXXXXX" : QDir::tempPath() + "/start-XXXXXX");
        if (c.needsSmallFileSystem && small.path().isEmpty()) {
            std::cout << "[  SKIPPED ] " << c.name << ": a small file system cannot be mounted here\n";
            continue;
        }
        ASSERT_TRUE(root.isValid());
        const QString storage = root.path() + "/jrvnalve-" + sku;
        // A sound first start: user.db, config.xml and the guard file.
        ProcessReset::resetCore(storage);
        Config::setBuiltInDefaults(QStringLiteral("jrvnalve"), sku);
        UserDB::it().install(sku, rn);
        UserDB::it().close();
        Config::it().value(Config::SKU);
        ASSERT_TRUE(TvxApplicationMutex::it().capture());
        TvxApplicationMutex::it().release();
        c.breakIt(storage);
        ProcessReset::resetCore(storage);
        const QMap<QString, QByteArray> before = snapshot(storage);

        LogCapture log;
        QStringList seen;  // the text of every alert, in order
        bool twoChoices = false;
        bool screenShown = false;
        int quietTicks = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Every alert is answered as it comes: Quit where it offers a choice, else OK.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* alert = qobject_cast<Alert*>(w);
                if (!alert || !alert->isVisible() || alert->property("answered").toBool())
                    continue;
                alert->setProperty("answered", true);
                seen << alert->message();
                if (seen.size() == 1)
                    twoChoices = alert->rejectButton() != nullptr;
                QTest::mouseClick(alert->rejectButton() ? alert->rejectButton() : alert->closeButton(), Qt::LeftButton);
                quietTicks = 0;
                return;
            }
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* app = qobject_cast<App*>(w);
                if (!app || !app->controller() || !app->viewNavigator()->activeScreen())
                    continue;
                // The first screen is up and a while has passed without an alert: the app went on.
                screenShown = true;
                if (++quietTicks == 15)
                    app->applicationExit();
            }
        });
        poll.start(20);
        // A start that never ends fails its case rather than hang the test.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(20000);
        const int code = App::launch(QStringLiteral("jrvnalve"));
        poll.stop();
        watchdog.stop();

        EXPECT_EQ(code, c.exitCode);
        switch (c.shown) {
        case Shown::Nothing:
            EXPECT_TRUE(seen.isEmpty()) << seen.join('\n').toStdString();
            EXPECT_TRUE(screenShown);
            break;
        case Shown::Fatal:
        case Shown::Choice:
            EXPECT_EQ(seen, QStringList{c.message(storage)});
            EXPECT_EQ(twoChoices, c.shown == Shown::Choice);
            break;
        }
        EXPECT_TRUE(log.contains(QLatin1String(c.logged))) << log.lines().join('\n').toStdString();
        UserDB::it().close();
        EXPECT_EQ(snapshot(storage), before);
    }
}
