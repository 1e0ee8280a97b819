#pragma once
// Fakes and helpers for screen-framework tests: a controller that records what reaches it,
// screens that record their hooks, screen keys of their own, and event-loop pumping.
#include "App.h"
#include "BuildSettings.h"
#include "CommandIdentity.h"
#include "controller/IInputSink.h"
#include "controller/IScreenData.h"
#include "controller/JRVSuiteToolbarEvent.h"
#include "controller/ViewClass.h"
#include "controller/ViewIdentity.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/security/TvxApplicationMutex.h"
#include "view/SuiteView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class INavigator;

namespace ScreenTest {

// Runs the event loop until pred holds or the time is up; true when it held.
inline bool pumpUntil(const std::function<bool()>& pred, int timeoutMs = 2000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Runs the event loop for a while (posted events, timers, deferred deletes).
inline void pump(int ms = 0)
{
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (t.elapsed() < ms);
}

// Puts a screen on show at a size as the navigator would: added, activated, laid out.
inline void present(SuiteView* screen, int width, int height)
{
    screen->resize(width, height);
    screen->show();
    screen->notifyAdded();
    screen->notifyActivated();
    pump(20);
}

// The shell of an app type in this process, on the build's content and edition, in a
// 480 x 800 window, with the single-instance guard taken; none when the guard is held.
inline std::unique_ptr<App> startApp(const QString& appType)
{
    Config::setBuiltInDefaults(appType, BuildSettings::sku());
    if (!TvxApplicationMutex::it().capture())
        return nullptr;
    auto app = std::make_unique<App>();
    app->resize(480, 800);
    app->show();
    app->onInitialize();
    return app;
}

struct Submitted {
    const CommandIdentity* command;
    INavigator* navigator;
    QVariant info;
};

// The controller as the framework sees it: records inputs and toolbar events, answers
// submitInput with `answer`, and hands toolbar events on to `toolbarListener`.
class FakeController : public IInputSink, public IScreenData {
public:
    bool submitInput(const CommandIdentity* command, INavigator* navigator, const QVariant& info) override
    {
        submitted.append({command, navigator, info});
        log << QStringLiteral("submit ") + (command ? command->name() : QStringLiteral("none"));
        if (onSubmit)
            onSubmit(command);
        return answer;
    }
    void dispatchToolbarEvent(const JRVSuiteToolbarEvent& event) override
    {
        events.append(event);
        log << event.type() + QLatin1Char(' ') + (event.toolbar() ? event.toolbar()->name() : QStringLiteral("none"));
        if (toolbarListener)
            toolbarListener(event);
    }
    int backgroundColor() const override { return background; }
    bool isInternetConnection() const override { return online; }

    bool answer = true;
    int background = 0x8C1619;
    bool online = false;
    QList<Submitted> submitted;
    QList<JRVSuiteToolbarEvent> events;
    QStringList log;
    std::function<void(const CommandIdentity*)> onSubmit;
    std::function<void(const JRVSuiteToolbarEvent&)> toolbarListener;
};

// A screen key of the tests' own.
class TestViewKey : public ViewIdentity {
public:
    explicit TestViewKey(const QString& name) : ViewIdentity(name) {}
};

// A screen that writes "<name>.<hook>" into a shared log.
class RecordingScreen : public SuiteView {
    Q_OBJECT
public:
    RecordingScreen(IInputSink* data, QString name, QStringList* log,
                    const JRVSuiteToolbarStateIdentity* state = nullptr)
        : SuiteView(data), _name(std::move(name)), _log(log), _state(state)
    {
        setTitle(_name);
    }

    const JRVSuiteToolbarStateIdentity* toolbarState() const override { return _state; }
    const QString& name() const { return _name; }

    std::function<void(RecordingScreen*)> willAppear;
    std::function<void(const SwipeTypeIdentity*)> swiped;
    bool swipes = false;
    bool supportSwipes() const override { return swipes; }

protected:
    void onWillAppear() override
    {
        record("onWillAppear");
        if (willAppear)
            willAppear(this);
    }
    void onHasAppeared() override
    {
        record("onHasAppeared");
        SuiteView::onHasAppeared();
    }
    void onWillDisappear() override { record("onWillDisappear"); }
    void onHasDisappeared() override { record("onHasDisappeared"); }
    void onSwipe(const SwipeTypeIdentity* gesture) override
    {
        if (swiped)
            swiped(gesture);
    }

private:
    void record(const char* hook)
    {
        if (_log)
            _log->append(_name + QLatin1Char('.') + QLatin1String(hook));
    }

    QString _name;
    QStringList* _log;
    const JRVSuiteToolbarStateIdentity* _state;
};

// Binds a key to RecordingScreens named after the key; `setup` may adjust each new screen.
inline const ViewClass* recordingClass(const ViewIdentity* key, QStringList* log,
                                       const JRVSuiteToolbarStateIdentity* state = nullptr,
                                       std::function<void(RecordingScreen*)> setup = {})
{
    ViewClass::bind(key, [key, log, state, setup](IInputSink* data) -> QObject* {
        auto* s = new RecordingScreen(data, key->name(), log, state);
        if (setup)
            setup(s);
        return s;
    });
    return ViewClass::of(key);
}

}
