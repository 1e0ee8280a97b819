#pragma once
// One app in this process, through the real shell, toolbars, navigator, controller and models,
// on the storage folder the test points AppPaths at and the build's content: its launch
// screen, taps on the toolbar buttons, the way into a study as the chapter list and the
// breakdown take it, and waits for the study page inside the outer screen.
#include "App.h"
#include "BuildSettings.h"
#include "LogCapture.h"
#include "TestPaths.h"
#include "gui/ScreenTestSupport.h"
#include "controller/StateMachine.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/CommonModel.h"
#include "suite/security/TvxApplicationMutex.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/BreakdownView.h"
#include "suite/view/ChapterView.h"
#include "suite/view/StudyOuterView.h"
#include "suite/view/StudyPageView.h"
#include "view/ViewNavigator.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class StudyApp {
public:
    // Starts the app of that type (on the offscreen platform) and waits for its launch screen.
    explicit StudyApp(const QString& appType, QSize size = QSize(480, 800))
    {
        Config::setBuiltInDefaults(appType, BuildSettings::sku());
        AppPaths::setAppIdentity(appType, BuildSettings::sku());
        EXPECT_TRUE(TvxApplicationMutex::it().capture());
        app = std::make_unique<App>();
        app->resize(size);
        app->show();
        app->onInitialize();
    }
    ~StudyApp()
    {
        app.reset();
        TvxApplicationMutex::it().release();
    }

    SuiteView* screen() const { return app->viewNavigator()->activeScreen(); }
    StudyOuterView* outer() const { return qobject_cast<StudyOuterView*>(screen()); }
    // The page inside the study screen, once it shows.
    StudyPageView* page() const
    {
        StudyOuterView* o = outer();
        return o ? qobject_cast<StudyPageView*>(o->activePage()) : nullptr;
    }
    const char* pageClass() const { return page() ? page()->metaObject()->className() : ""; }

    // Nothing moves: no screen change runs in the engine or either navigator.
    bool isSettled() const
    {
        StudyOuterView* o = outer();
        return !app->controller()->stateMachine().isInProgress() && !app->viewNavigator()->isChanging()
               && !(o && o->innerNavigator()->isChanging());
    }

    // The screen of that class is active with its toolbars and nothing moves.
    bool waitForScreen(const char* className, const JRVSuiteToolbarStateIdentity* toolbar, int ms = 5000)
    {
        const bool ok = ScreenTest::pumpUntil(
            [&] {
                SuiteView* s = screen();
                return s && s->isActiveScreen() && QLatin1String(s->metaObject()->className()) == QLatin1String(className)
                       && app->toolbars()->currentToolbar() == toolbar && isSettled();
            },
            ms);
        if (!ok)
            ADD_FAILURE() << "waiting for " << className << "; log:\n" << logText();
        ScreenTest::pump(20);
        return ok;
    }

    // The page of that class is active inside the study screen with its toolbars.
    bool waitForPage(const char* className, const JRVSuiteToolbarStateIdentity* toolbar, int ms = 5000)
    {
        const bool ok = ScreenTest::pumpUntil(
            [&] {
                StudyPageView* p = page();
                return p && p->isActiveScreen() && QLatin1String(p->metaObject()->className()) == QLatin1String(className)
                       && app->toolbars()->currentToolbar() == toolbar && isSettled();
            },
            ms);
        if (!ok)
            ADD_FAILURE() << "waiting for page " << className << " (showing " << pageClass() << "); log:\n" << logText();
        ScreenTest::pump(20);
        return ok;
    }

    QWidget* component(const char* id) const { return app->toolbars()->component(QLatin1String(id)); }
    QString labelText(const char* id) const
    {
        auto* label = qobject_cast<QLabel*>(component(id));
        return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(id));
    }
    bool isShown(const char* id) const
    {
        QWidget* w = component(id);
        return w && w->isVisible();
    }

    void tap(const char* id)
    {
        auto* b = qobject_cast<QAbstractButton*>(component(id));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // From the launch screen through the chapter list (the first chapter ticked) and the
    // breakdown (all questions) to the study screen of a single app.
    void enterStudy(const char* chapterClass, const char* breakdownClass, const char* outerClass)
    {
        ASSERT_TRUE(waitForScreen(launchClass(), JRVSuiteToolbarStateIdentity::SPLASH));
        tap("btnSplashStart");
        ASSERT_TRUE(waitForScreen(chapterClass, JRVSuiteToolbarStateIdentity::CHAPTERS));
        CommonModel* model = StudyPageView::sessionModel();
        ASSERT_NE(model, nullptr);
        ASSERT_FALSE(model->availableChapters().isEmpty());
        qobject_cast<ChapterView*>(screen())->chapterTapped(model->availableChapters().first().chapterId(), true);
        ScreenTest::pump(20);
        tap("btnStudy");
        ASSERT_TRUE(waitForScreen(breakdownClass, JRVSuiteToolbarStateIdentity::BREAKDOWN));
        qobject_cast<BreakdownView*>(screen())->filterTapped(JRVSuiteQuestionStateIdentity::ALL);
        ASSERT_TRUE(ScreenTest::pumpUntil([&] {
            return screen() && QLatin1String(screen()->metaObject()->className()) == QLatin1String(outerClass);
        }, 5000));
    }

    const char* launchClass() const
    {
        const QString type = Config::it().value(Config::APP_TYPE);
        if (type == QLatin1String("jrvnalve"))
            return "RNSplashView";
        if (type == QLatin1String("jrvbresk"))
            return "FCSplashView";
        if (type == QLatin1String("jrvosket"))
            return "MCSplashView";
        if (type == QLatin1String("jrvtemric"))
            return "FESplashView";
        return "SuiteSplashView";
    }

    // The window as drawn, saved under the build's test-output/ folder.
    QImage save(const QString& name) const
    {
        const QImage image = app->grab().toImage();
        EXPECT_TRUE(image.save(QDir(TestPaths::outputDir()).filePath(name + QStringLiteral(".png"))));
        return image;
    }

    std::string logText() const { return log.lines().join(QLatin1Char('\n')).toStdString(); }

    LogCapture log;
    std::unique_ptr<App> app;
};
