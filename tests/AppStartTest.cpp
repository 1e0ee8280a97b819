// The shell in this process: each app type starts on its launch screen with its toolbars in
// the edition's colours, its buttons lead on and back, and the exit sequence gives the guard up.
#include "Alert.h"
#include "App.h"
#include "BuildSettings.h"
#include "IdentityAliases.h"
#include "JRVSplashScreen.h"
#include "LogCapture.h"
#include "Tell.h"
#include "TestPaths.h"
#include "gui/ScreenTestSupport.h"
#include "gui/ToolbarGeometry.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/user/UserDB.h"
#include "suite/security/TvxApplicationMutex.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "suite/view/StudyOuterView.h"
#include "suite/view/SuiteScreens.h"
#include "view/SuiteView.h"
#include "view/ViewNavigator.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct AppCase {
    const char* appType;
    const char* launchClass;
    const V* const* launchKey;
};

const AppCase CASES[] = {
    {"jrvsuite", "SuiteSplashView", &V::SUITE_SPLASH}, {"jrvnalve", "RNSplashView", &V::RN_SPLASH},
    {"jrvbresk", "FCSplashView", &V::FC_SPLASH},       {"jrvosket", "MCSplashView", &V::MC_SPLASH},
    {"jrvtemric", "FESplashView", &V::FE_SPLASH},
};

SuiteView* active(App& app)
{
    return app.viewNavigator()->activeScreen();
}

bool showsClass(App& app, const char* className)
{
    SuiteView* s = active(app);
    return s && s->isActiveScreen() && QLatin1String(s->metaObject()->className()) == QLatin1String(className);
}

void tap(App& app, const char* id)
{
    auto* b = qobject_cast<QAbstractButton*>(app.toolbars()->component(QLatin1String(id)));
    ASSERT_NE(b, nullptr) << id;
    ASSERT_TRUE(b->isVisible()) << id;
    QTest::mouseClick(b, Qt::LeftButton);
}

class AppStart : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Config::setBuiltInDefaults(QLatin1String(CASES[GetParam()].appType), BuildSettings::sku());
        // The storage folder stays the test's own; the content is the app's in the build.
        ASSERT_TRUE(TvxApplicationMutex::it().capture());
        app = std::make_unique<App>();
        app->resize(480, 800);
        app->show();
        app->onInitialize();
        ASSERT_NE(app->controller(), nullptr);
        ASSERT_TRUE(ScreenTest::pumpUntil([this] { return showsClass(*app, CASES[GetParam()].launchClass); }));
        ScreenTest::pump(30);
    }

    void save(const char* shape)
    {
        const QString file = QDir(TestPaths::outputDir())
                                 .filePath(QStringLiteral("app-%1-%2.png")
                                               .arg(QLatin1String(CASES[GetParam()].appType), QLatin1String(shape)));
        ASSERT_TRUE(app->grab().save(file));
    }

    LogCapture log;
    std::unique_ptr<App> app;
};
}  // namespace

TEST_P(AppStart, ShowsItsLaunchScreenWithTheSplashToolbarsInTheEditionsColours)
{
    EXPECT_EQ(active(*app)->viewClass(), ViewClass::of(*CASES[GetParam()].launchKey));
    EXPECT_EQ(app->toolbars()->currentToolbar(), TS::SPLASH);
    for (const char* id : {"btnSplashContactUs", "btnSplashHelp", "btnSplashStart"})
        EXPECT_TRUE(app->toolbars()->component(QLatin1String(id))->isVisible()) << id;
    const App::Scheme scheme = App::schemeFor(BuildSettings::sku());
    EXPECT_EQ(app->backgroundColor(), scheme.background);
    EXPECT_EQ(QRgb(app->controller()->backgroundColor()), scheme.background & 0xFFFFFF);
    EXPECT_EQ(SuiteScreens::boundCount(), V::all().size());
    EXPECT_TRUE(QFile::exists(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("user.db"))));
    save("portrait");
    app->resize(800, 480);
    ScreenTest::pump(50);
    EXPECT_TRUE(showsClass(*app, CASES[GetParam()].launchClass));
    save("landscape");
}

// Every opening of an encrypted file derives its key, the costliest part of a start: a first
// start makes user.db under a new name and opens it once renamed, a later start opens it once.
// The content database waits for a study session.
TEST_P(AppStart, TheUserDatabaseIsKeyedOnceAtAStartAndTwiceAtTheFirst)
{
    auto openings = [this](const char* what) {
        return log.matching(QLatin1String(what)).filter(QLatin1String(".db")).size();
    };
    EXPECT_EQ(openings("[DatabaseBase:createDatabase] Creating"), 1) << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.matching("[DatabaseBase:createDatabase] Creating").filter("user.db.new").size(), 1);
    EXPECT_EQ(openings("[DatabaseBase:openDatabase] Opening"), 1);
    EXPECT_EQ(log.matching("[DatabaseBase:openDatabase] Opening").filter("/user.db").size(), 1);

    // The next start, after this process has ended.
    app.reset();
    UserDB::it().close();
    log.clear();
    app = std::make_unique<App>();
    app->resize(480, 800);
    app->show();
    app->onInitialize();
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return showsClass(*app, CASES[GetParam()].launchClass); }));
    EXPECT_EQ(openings("[DatabaseBase:createDatabase] Creating"), 0);
    EXPECT_EQ(openings("[DatabaseBase:openDatabase] Opening"), 1) << log.lines().join('\n').toStdString();
}

TEST_P(AppStart, HelpAndContactLeadOnAndCloseComesBack)
{
    tap(*app, "btnSplashHelp");
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return app->toolbars()->currentToolbar() == TS::HELP; }, 3000));
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return !app->viewNavigator()->isChanging(); }, 3000));
    ScreenTest::pump(50);
    tap(*app, "btnHelpClose");
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return showsClass(*app, CASES[GetParam()].launchClass); }, 3000));
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return app->toolbars()->currentToolbar() == TS::SPLASH; }, 3000));
    ScreenTest::pump(50);

    tap(*app, "btnSplashContactUs");
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return showsClass(*app, "ContactView"); }, 3000));
    EXPECT_EQ(app->toolbars()->currentToolbar(), TS::CONTACT);
}

// The suite fades to its app selection; a single app starts a session and shows its chapter
// list, the final exam its first question card inside its study screen.
TEST_P(AppStart, StartLeadsToTheNextScreenOfTheApp)
{
    const char* next[] = {"SuiteAppView", "RNChapterView", "FCChapterView", "MCChapterView", "FEOuterView"};
    const JRVSuiteToolbarStateIdentity* const* state[] = {&TS::APP_SELECT, &TS::CHAPTERS, &TS::CHAPTERS, &TS::CHAPTERS,
                                                          &TS::FE_QUESTION};
    tap(*app, "btnSplashStart");
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return showsClass(*app, next[GetParam()]); }, 4000))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return app->toolbars()->currentToolbar() == *state[GetParam()]; }, 3000))
        << (app->toolbars()->currentToolbar() ? app->toolbars()->currentToolbar()->name().toStdString() : "none");
    if (GetParam() == 4) {
        auto* outer = qobject_cast<StudyOuterView*>(active(*app));
        ASSERT_NE(outer, nullptr);
        ASSERT_NE(outer->activePage(), nullptr);
        EXPECT_STREQ(outer->activePage()->metaObject()->className(), "FEQuestionView");
    }
    save("after-start");
}

TEST_P(AppStart, BackOnTheLaunchScreenRunsTheExitSequenceAndReleasesTheGuard)
{
    bool exited = false;
    QObject::connect(app.get(), &App::exited, [&] { exited = true; });
    QTest::keyClick(app->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return exited; }, 2000));
    EXPECT_FALSE(TvxApplicationMutex::it().owned());
    EXPECT_FALSE(app->isVisible());
    EXPECT_TRUE(QFile::exists(TvxApplicationMutex::it().filePath()));
}

TEST_P(AppStart, TheWindowsCloseButtonEndsTheAppThroughTheExitSequence)
{
    bool exited = false;
    QObject::connect(app.get(), &App::exited, [&] { exited = true; });
    // What the window manager's close button sends.
    EXPECT_FALSE(app->close());
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return exited; }, 2000));
    EXPECT_FALSE(TvxApplicationMutex::it().owned());
    EXPECT_FALSE(app->isVisible());
}

// The window opens at 336 x 560 on a screen 600 pixels tall; there and in the other shapes the
// launch screen's toolbars and those of the screen after Start (the final exam's question card)
// keep every button whole and the title clear of them.
TEST_P(AppStart, EveryWindowShapeKeepsTheToolbarsWhole)
{
    struct Size {
        int width, height;
        double k;
    };
    const Size sizes[] = {{336, 560, 0.7}, {320, 480, 0.6}, {800, 480, 1.0}, {480, 800, 1.0}};
    const auto checkEverySize = [&](const char* screen) {
        for (const Size& size : sizes) {
            const QString shape =
                QStringLiteral("%1-%2x%3").arg(QLatin1String(screen)).arg(size.width).arg(size.height);
            SCOPED_TRACE(shape.toStdString());
            app->resize(size.width, size.height);
            ScreenTest::pump(30);
            ToolbarGeometry::expectWholeAndApart(*app->toolbars(), app.get(), size.k);
            save(shape.toLatin1().constData());
        }
    };
    checkEverySize("launch");
    tap(*app, "btnSplashStart");
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return app->toolbars()->currentToolbar() != TS::SPLASH; }, 4000));
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return !app->viewNavigator()->isChanging(); }, 3000));
    checkEverySize(app->toolbars()->currentToolbar()->name().toLatin1().constData());
}

INSTANTIATE_TEST_SUITE_P(Apps, AppStart, ::testing::Range(0, 5), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(CASES[info.param].appType);
});

TEST(AppScheme, EachEditionHasItsColours)
{
    EXPECT_EQ(App::schemeFor(QStringLiteral("ZIRU")).background, QRgb(0x8C1619));
    EXPECT_EQ(App::schemeFor(QStringLiteral("ZIRU")).toolbarDark, QRgb(0x4D0808));
    EXPECT_EQ(App::schemeFor(QStringLiteral("ZIRU")).toolbarLight, QRgb(0xB31B1B));
    for (const char* sku : {"DOV", "", "ziru", "OTHER"}) {
        EXPECT_EQ(App::schemeFor(QLatin1String(sku)).background, QRgb(0x024984)) << sku;
        EXPECT_EQ(App::schemeFor(QLatin1String(sku)).toolbarDark, QRgb(0x003057)) << sku;
        EXPECT_EQ(App::schemeFor(QLatin1String(sku)).toolbarLight, QRgb(0x72A2D3)) << sku;
    }
}

namespace {
// A window that refuses to close.
class StubbornWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};
}  // namespace

class AppRun : public AppStart {};

// BACK while the fade to the help screen still runs: the launch toolbar is up, but the
// engine refuses the input, so the app stays and ends on the help screen.
TEST_P(AppRun, BackDuringTheFadeToHelpDoesNotQuit)
{
    bool exited = false;
    QObject::connect(app.get(), &App::exited, [&] { exited = true; });
    tap(*app, "btnSplashHelp");
    QTest::keyClick(app->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::pumpUntil([this] { return showsClass(*app, "SuiteHelpView"); }, 3000));
    ScreenTest::pump(100);
    EXPECT_FALSE(exited);
    EXPECT_TRUE(TvxApplicationMutex::it().owned());
    EXPECT_EQ(app->toolbars()->currentToolbar(), TS::HELP);
}

TEST_P(AppRun, AWindowThatRefusesToCloseVetoesTheExitAndTheGuardStays)
{
    StubbornWindow other;
    other.show();
    bool exited = false;
    QObject::connect(app.get(), &App::exited, [&] { exited = true; });
    app->applicationExit();
    ScreenTest::pump(50);
    EXPECT_FALSE(exited);
    EXPECT_TRUE(app->isVisible()) << "the main window closes last, so a veto never leaves the app without it";
    EXPECT_TRUE(TvxApplicationMutex::it().owned());
}

TEST_P(AppRun, TheControllersErrorsAreShownThroughTell)
{
    emit app->controller()->errorRaised(QStringLiteral("Test:step"), QStringLiteral("Something went wrong"));
    ASSERT_NE(Tell::it().lastPopup(), nullptr);
    EXPECT_EQ(Tell::it().lastPopup()->message(), QStringLiteral("Something went wrong"));
    // The controller has logged it, with the input and state; the shell only shows it.
    EXPECT_FALSE(log.contains(QStringLiteral("Something went wrong")));
}

INSTANTIATE_TEST_SUITE_P(Suite, AppRun, ::testing::Values(0));

TEST(LaunchImage, ThePictureFollowsTheScreenAndIsLetterboxed)
{
    EXPECT_EQ(JRVSplashScreen::pictureFor(800), QStringLiteral("Small"));
    EXPECT_EQ(JRVSplashScreen::pictureFor(1280), QStringLiteral("Medium"));
    EXPECT_EQ(JRVSplashScreen::pictureFor(2400), QStringLiteral("Large"));
    // A wide area gets the portrait picture in its middle, with bars left and right.
    const QImage img = JRVSplashScreen::render(QStringLiteral("Medium"), QSize(800, 400)).toImage();
    EXPECT_EQ(img.pixel(5, 200), QColor(0x222222).rgb());
    EXPECT_NE(img.pixel(400, 200), QColor(0x222222).rgb());
    JRVSplashScreen splash;
    EXPECT_FALSE(splash.pixmap().isNull());
}

// The launch image waited for the window in a nested event loop holding the window's first
// native handle; a web page shown meanwhile made Qt recreate that handle, and the wait read
// the freed one. It now goes through the app's loop, whatever becomes of the window.
TEST(LaunchImage, GoesOnceTheWindowShowsEvenIfItsHandleIsRemadeOrTheWindowGoes)
{
    struct Window : QWidget {
        using QWidget::create;
        using QWidget::destroy;
    };
    for (const bool deleteWindow : {false, true}) {
        SCOPED_TRACE(deleteWindow ? "window deleted" : "handle remade");
        auto* window = new Window();
        window->resize(200, 240);
        window->show();
        QPointer<JRVSplashScreen> splash = new JRVSplashScreen();
        splash->show();
        splash->closeWhenShown(window, 5000);
        if (deleteWindow) {
            delete window;
            window = nullptr;
        } else {
            window->destroy();
            window->create();
            window->show();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 3000));
        delete window;
    }
}
