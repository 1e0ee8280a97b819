// Start-up with a user database that is not this app's, or not a database at all: a fatal
// alert that names the problem, no controller, the app exits when the alert is dismissed, and
// the file stays as it was. And a notice check that fails: one warning, nothing shown.
#include "Alert.h"
#include "App.h"
#include "BuildSettings.h"
#include "LogCapture.h"
#include "TestPaths.h"
#include "Resource.h"
#include "Tell.h"
#include "gui/ScreenTestSupport.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/UserDB.h"
#include "suite/security/TvxApplicationMutex.h"
#include "view/SuiteView.h"
#include "view/ViewNavigator.h"
#include "IdentityAliases.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QString userDbPath()
{
    return QDir(AppPaths::storageFolder()).filePath(UserDB::fileNameOnDisk());
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Starts the review-notes app over whatever user.db the test left, and expects the fatal alert.
void expectFatalStart(const QString& expectedMessage)
{
    const QByteArray before = digest(userDbPath());
    Config::setBuiltInDefaults(QStringLiteral("jrvnalve"), BuildSettings::sku());
    ASSERT_TRUE(TvxApplicationMutex::it().capture());
    App app;
    bool exited = false;
    QObject::connect(&app, &App::exited, [&] { exited = true; });
    app.resize(480, 800);
    app.show();
    app.onInitialize();
    EXPECT_EQ(app.controller(), nullptr);
    Alert* alert = Tell::it().lastPopup();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), Resource::it().getString(QStringLiteral("title.fatalError")));
    EXPECT_EQ(alert->message(), expectedMessage);
    ScreenTest::pump(50);
    EXPECT_FALSE(exited) << "the app waits for the alert";
    QTest::mouseClick(alert->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return exited; }, 2000));
    EXPECT_FALSE(TvxApplicationMutex::it().owned());
    EXPECT_EQ(digest(userDbPath()), before);
}
}  // namespace

TEST(AppStartupError, AUserDatabaseOfAnotherAppIsAFatalAlertAndTheFileStays)
{
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_MC->name());
    UserDB::it().close();
    expectFatalStart(Resource::it().getString(QStringLiteral("error.mismatchedAPP")));
}

TEST(AppStartupError, AUserDatabaseOfAnotherEditionIsAFatalAlert)
{
    const QString other = BuildSettings::sku() == Config::ZIRU ? QStringLiteral("DOV") : QStringLiteral("ZIRU");
    UserDB::it().install(other, JRVSuiteDatabaseAppIdentity::ANDROID_RN->name());
    UserDB::it().close();
    expectFatalStart(Resource::it().getString(QStringLiteral("error.mismatchedSKU")));
}

TEST(AppStartupError, AFileThatIsNoDatabaseIsAFatalAlertAndStaysAsItWas)
{
    QDir().mkpath(AppPaths::storageFolder());
    QFile f(userDbPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    expectFatalStart(Resource::it().getString(QStringLiteral("error.openDatabaseFailed")));
    EXPECT_EQ(QFileInfo(userDbPath()).size(), 4096);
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
    const QString expected = Resource::it().getString(QStringLiteral("error.mismatchedSKU"));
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
