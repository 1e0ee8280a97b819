#pragma once
// Test doubles around the navigation engine: keys made on the fly, a fake screen, a fake
// navigator that builds its screens on a later turn of the event loop, a fake driver that
// completes only when the test pumps it, an input sink and lambda productions.
#include "CommandIdentity.h"
#include "controller/Animation.h"
#include "controller/IEngineView.h"
#include "controller/IInputSink.h"
#include "controller/INavigator.h"
#include "controller/IProduction.h"
#include "controller/ProductionIdentity.h"
#include "controller/StateIdentity.h"
#include "controller/ViewClass.h"
#include "controller/ViewIdentity.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>

// Keys for test tables. Each call makes a new constant (never destroyed); state and command
// names are registered in their classes' registries, so give them names no application key has.
struct TestStateIdentity : StateIdentity {
    static const StateIdentity* make(const QString& name) { return new TestStateIdentity(name); }

private:
    using StateIdentity::StateIdentity;
};
struct TestProductionIdentity : ProductionIdentity {
    static const ProductionIdentity* make(const QString& name) { return new TestProductionIdentity(name); }

private:
    using ProductionIdentity::ProductionIdentity;
};
struct TestCommandIdentity : CommandIdentity {
    static const CommandIdentity* make(const QString& name) { return new TestCommandIdentity(name); }

private:
    using CommandIdentity::CommandIdentity;
};
struct TestViewIdentity : ViewIdentity {
    // The descriptor of a new key named `name`.
    static const ViewClass* makeClass(const QString& name) { return ViewClass::of(new TestViewIdentity(name)); }

private:
    using ViewIdentity::ViewIdentity;
};

// A screen: answers a settable nextView and counts the transition-end notices.
class FakeView : public QObject, public IEngineView {
    Q_OBJECT
public:
    explicit FakeView(const ViewClass* viewClass, IInputSink* data = nullptr) : _viewClass(viewClass), _data(data) {}

    const ViewClass* viewClass() const { return _viewClass; }
    IInputSink* data() const { return _data; }
    const ViewClass* nextView() const override { return _nextView; }
    void setNextView(const ViewClass* next) { _nextView = next; }
    void transitionEnded() override { ++_transitionEnds; }
    int transitionEnds() const { return _transitionEnds; }

private:
    const ViewClass* _viewClass;
    IInputSink* _data;
    const ViewClass* _nextView = nullptr;
    int _transitionEnds = 0;
};

// A navigator. Push, replace and pop change its stack of classes at once (so viewCount and
// activeViewClass answer what has been requested), but each new screen is built only on a
// later turn of the event loop, or when the test calls buildPending(). A screen is built by
// its class's factory when one is bound, else as a FakeView.
class FakeNavigator : public QObject, public INavigator {
    Q_OBJECT
public:
    explicit FakeNavigator(QObject* parent = nullptr) : QObject(parent) {}
    ~FakeNavigator() override;

    int viewCount() const override { return int(_entries.size()); }
    const ViewClass* activeViewClass() const override;
    IEngineView* activeView() const override;
    void pushView(const ViewClass* viewClass, IInputSink* data, ViewTransition* transition = nullptr) override;
    void replaceView(const ViewClass* viewClass, IInputSink* data, ViewTransition* transition = nullptr) override;
    void popView(ViewTransition* transition = nullptr) override;
    // After the builds already waiting for their turn: it plays no transition.
    void whenSettled(QObject* context, std::function<void()> fn) override;

    // Builds every screen still missing, now.
    void buildPending();
    // The built screen on top (nullptr before it is built), and the classes bottom first.
    QObject* activeScreen() const;
    QList<const ViewClass*> classes() const;
    // "push X", "replace X", "pop", in request order.
    const QStringList& operations() const { return _operations; }
    void clearOperations() { _operations.clear(); }

private:
    struct Entry {
        const ViewClass* viewClass;
        IInputSink* data;
        QPointer<QObject> screen;
    };
    void scheduleBuild();

    QList<Entry> _entries;
    QStringList _operations;
    bool _buildScheduled = false;
};

// A driver that records every animate call, does the navigator work on the designated
// navigator without transitions (when one is set), and completes only when the test calls
// pump(), never from inside animate. setDeclines(true) makes it refuse every run.
class FakeAnimation : public Animation {
    Q_OBJECT
public:
    struct Call {
        const ViewClass* deeper;
        const ViewClass* shallower;
        bool forward;
        bool accepted;
        INavigator* navigator;  // the navigator the run used (nullptr when none was set)
    };

    explicit FakeAnimation(int duration = 0, QObject* parent = nullptr) : Animation(duration, parent) {}

    const QList<Call>& calls() const { return _calls; }
    void setDeclines(bool declines) { _declines = declines; }
    // When on, every accepted run also ends by itself on the next turn of the event loop
    // (for scripted flows); off by default.
    void setCompletesOnEventLoop(bool on) { _completesOnEventLoop = on; }
    // Ends the running change (animationComplete, then the automatic input); false when idle.
    bool pump();

protected:
    bool finalizeAnimation() override;

private:
    QList<Call> _calls;
    bool _declines = false;
    bool _completesOnEventLoop = false;
};

// Receives the drivers' automatic inputs (and any other submitInput) and hands them on.
class LambdaInputSink : public IInputSink {
public:
    using Handler = std::function<bool(const CommandIdentity*, INavigator*, const QVariant&)>;
    explicit LambdaInputSink(Handler handler) : _handler(std::move(handler)) {}

    bool submitInput(const CommandIdentity* command, INavigator* navigator = nullptr,
                     const QVariant& info = QVariant()) override
    {
        _inputs.append(command);
        return _handler ? _handler(command, navigator, info) : false;
    }
    const QList<const CommandIdentity*>& inputs() const { return _inputs; }

private:
    Handler _handler;
    QList<const CommandIdentity*> _inputs;
};

class LambdaProduction : public IProduction {
public:
    using Body = std::function<bool(StateMachine&, const CommandIdentity*, const QVariant&)>;
    explicit LambdaProduction(Body body) : _body(std::move(body)) {}

    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override
    {
        ++_runs;
        return _body(machine, input, info);
    }
    int runs() const { return _runs; }

private:
    Body _body;
    int _runs = 0;
};
