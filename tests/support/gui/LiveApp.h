#pragma once
// One app in this process through the real shell, toolbars, navigator, controller,
// productions and models on the build's content, for tests that study on the real screens:
// taps on toolbar buttons, the screens' own handlers for what a person taps inside them,
// waits until a screen or page has settled, and grabs of the window under test-output/.
#include "App.h"
#include "BuildSettings.h"
#include "CommandIdentity.h"
#include "LogCapture.h"
#include "TestPaths.h"
#include "controller/BackTrack.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"
#include "gui/ScreenTestSupport.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/controller/JRVSuite.h"
#include "suite/security/TvxApplicationMutex.h"
#include "suite/toolbar/AppToolbars.h"
#include "suite/view/StudyOuterView.h"
#include "view/ViewNavigator.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class LiveApp {
public:
    // Call from the test's SetUp (asserts inside): the app on its launch screen.
    void start(const QString& appType, const QSize& size = QSize(480, 800))
    {
        Config::setBuiltInDefaults(appType, BuildSettings::sku());
        ASSERT_TRUE(TvxApplicationMutex::it().capture());
        app = std::make_unique<App>();
        app->resize(size);
        app->show();
        // On an X display a tap reaches the window only once it is mapped.
        (void)QTest::qWaitForWindowExposed(app.get(), 2000);
        app->onInitialize();
        ASSERT_TRUE(ScreenTest::pumpUntil([&] { return screen() && screen()->isActiveScreen() && idle(); }, 5000));
        ScreenTest::pump(20);
    }

    SuiteView* screen() const { return app->viewNavigator()->activeScreen(); }
    bool idle() const
    {
        return !app->controller()->stateMachine().isInProgress() && !app->viewNavigator()->isChanging();
    }
    QString stateName() const
    {
        const StateIdentity* s = app->controller()->stateMachine().currentState();
        return s ? s->name() : QString();
    }

    // The engine's history as "state|input", bottom first.
    QStringList historyNames() const
    {
        QStringList rows;
        for (const BackTrack& entry : app->controller()->stateMachine().history())
            rows << (entry.state() ? entry.state()->name() : QStringLiteral("?")) + QLatin1Char('|')
                        + (entry.input() ? entry.input()->name() : QStringLiteral("?"));
        return rows;
    }

    // The active screen when it is of that class and has appeared, else none.
    template <typename T = SuiteView>
    T* settled(const char* className) const
    {
        SuiteView* s = screen();
        if (!s || !s->isActiveScreen() || QLatin1String(s->metaObject()->className()) != QLatin1String(className))
            return nullptr;
        return qobject_cast<T*>(s);
    }

    // The screen of that class is active, its toolbars are up and no change is running.
    bool waitFor(const char* className, const JRVSuiteToolbarStateIdentity* toolbar)
    {
        const bool ok = ScreenTest::pumpUntil(
            [&] { return settled(className) && app->toolbars()->currentToolbar() == toolbar && idle(); }, 5000);
        if (!ok)
            ADD_FAILURE() << "waiting for " << className << " in " << stateName().toStdString() << "; log:\n"
                          << log.lines().join(QLatin1Char('\n')).toStdString();
        ScreenTest::pump(20);
        return ok;
    }

    StudyOuterView* outer() const { return qobject_cast<StudyOuterView*>(screen()); }
    // The page inside the study screen.
    template <typename T = SuiteView>
    T* page() const
    {
        StudyOuterView* o = outer();
        return o ? qobject_cast<T*>(o->activePage()) : nullptr;
    }

    // The page of that class is in place inside the study screen with its toolbars up.
    bool waitForPage(const char* className, const JRVSuiteToolbarStateIdentity* toolbar)
    {
        const bool ok = ScreenTest::pumpUntil(
            [&] {
                SuiteView* p = page();
                return p && p->isActiveScreen()
                       && QLatin1String(p->metaObject()->className()) == QLatin1String(className)
                       && app->toolbars()->currentToolbar() == toolbar && idle();
            },
            5000);
        if (!ok)
            ADD_FAILURE() << "waiting for the page " << className << " in " << stateName().toStdString() << "; log:\n"
                          << log.lines().join(QLatin1Char('\n')).toStdString();
        ScreenTest::pump(30);
        return ok;
    }

    QWidget* component(const char* id) const { return app->toolbars()->component(QLatin1String(id)); }
    bool isShown(const char* id) const
    {
        QWidget* w = component(id);
        return w && w->isVisible();
    }
    QString labelText(const char* id) const
    {
        auto* label = qobject_cast<QLabel*>(component(id));
        return label ? label->text() : QString();
    }
    // A tap on a toolbar button, which must show.
    void tap(const char* id)
    {
        auto* b = qobject_cast<QAbstractButton*>(component(id));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void resize(const QSize& size)
    {
        app->resize(size);
        ScreenTest::pumpUntil([&] { return app->size() == size; }, 2000);
        ScreenTest::pump(60);
    }

    QImage grab() const { return app->grab().toImage(); }
    // Saves the window's picture as test-output/<name>.png and gives it.
    QImage save(const QString& name) const
    {
        const QImage image = grab();
        EXPECT_TRUE(image.save(QDir(TestPaths::outputDir()).filePath(name + QStringLiteral(".png"))));
        return image;
    }

    LogCapture log;
    std::unique_ptr<App> app;
};
