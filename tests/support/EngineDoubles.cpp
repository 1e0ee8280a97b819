/*
 * Keeps a navigator's screen stack in memory and replays an animation's screen change on it. A
 * push or replace adds an entry that has no screen yet, and one zero-delay timer later builds what
 * is missing, so the event loop must run before the new screen exists. The animation alters the
 * stack at once, but it completes only when pumped, by its owner or by its own timer.
 */
#include "EngineDoubles.h"

#include <QTimer>

FakeNavigator::~FakeNavigator()
{
    for (const Entry& entry : _entries)
        delete entry.screen.data();
}

const ViewClass* FakeNavigator::activeViewClass() const
{
    return _entries.isEmpty() ? nullptr : _entries.last().viewClass;
}

QObject* FakeNavigator::activeScreen() const
{
    // Null on an empty stack, and also while the top entry still waits for its build.
    return _entries.isEmpty() ? nullptr : _entries.last().screen.data();
}

IEngineView* FakeNavigator::activeView() const
{
    return dynamic_cast<IEngineView*>(activeScreen());
}

QList<const ViewClass*> FakeNavigator::classes() const
{
    QList<const ViewClass*> result;
    for (const Entry& entry : _entries)
        result.append(entry.viewClass);
    return result;
}

void FakeNavigator::pushView(const ViewClass* viewClass, IInputSink* data, ViewTransition*)
{
    _operations << QStringLiteral("push ") + (viewClass ? viewClass->name() : QStringLiteral("none"));
    _entries.append({viewClass, data, nullptr});
    scheduleBuild();
}

void FakeNavigator::replaceView(const ViewClass* viewClass, IInputSink* data, ViewTransition*)
{
    _operations << QStringLiteral("replace ") + (viewClass ? viewClass->name() : QStringLiteral("none"));
    if (!_entries.isEmpty()) {
        // Deleted later rather than here, since the call may come from the old screen's own code.
        if (QObject* old = _entries.last().screen.data())
            old->deleteLater();
        _entries.removeLast();
    }
    _entries.append({viewClass, data, nullptr});
    scheduleBuild();
}

void FakeNavigator::popView(ViewTransition*)
{
    // Logged before the empty check, so a pop on an empty stack still shows among the operations.
    _operations << QStringLiteral("pop");
    if (_entries.isEmpty())
        return;
    if (QObject* old = _entries.last().screen.data())
        old->deleteLater();
    _entries.removeLast();
}

void FakeNavigator::whenSettled(QObject* context, std::function<void()> fn)
{
    QTimer::singleShot(0, context ? context : this, std::move(fn));
}

void FakeNavigator::scheduleBuild()
{
    if (_buildScheduled)
        return;
    _buildScheduled = true;
    QTimer::singleShot(0, this, [this]() { buildPending(); });
}

void FakeNavigator::buildPending()
{
    // Cleared before the loop, so that a push made by a factory can schedule another pass.
    _buildScheduled = false;
    for (qsizetype i = 0; i < _entries.size(); ++i) {
        if (!_entries[i].screen.isNull() || _entries[i].viewClass == nullptr)
            continue;
        // Copied out because create() may alter the stack and leave index i on another entry, or
        // past the end.
        const ViewClass* viewClass = _entries[i].viewClass;
        QObject* screen = viewClass->create(_entries[i].data);
        if (screen == nullptr)
            screen = new FakeView(viewClass, _entries[i].data);
        // A factory may have changed the stack; find the entry again.
        if (i < _entries.size() && _entries[i].viewClass == viewClass && _entries[i].screen.isNull())
            _entries[i].screen = screen;
        else
            delete screen;
    }
}

bool FakeAnimation::finalizeAnimation()
{
    INavigator* navigator = Animation::currentNavigator();
    // The pair is the same in both directions: A to B forward and B back to A both record B as
    // deeper.
    const ViewClass* deeper = isForward() ? incomingView() : outgoingView();
    const ViewClass* shallower = isForward() ? outgoingView() : incomingView();
    _calls.append({deeper, shallower, isForward(), !_declines, navigator});
    if (_declines)
        return false;
    if (_completesOnEventLoop)
        QTimer::singleShot(0, this, [this]() { pump(); });
    if (navigator == nullptr)
        return true;
    IInputSink* data = Animation::mainApp();
    // Bring the outgoing screen to the top, then change to the incoming one.
    while (navigator->viewCount() > 1 && navigator->activeViewClass() != outgoingView())
        navigator->popView();
    // True when the pops did not uncover the outgoing class. With A, B stacked, X outgoing and Y
    // incoming, B is popped, X replaces A, then Y replaces X.
    if (outgoingView() != nullptr && navigator->activeViewClass() != outgoingView()) {
        if (navigator->viewCount() == 0)
            navigator->pushView(outgoingView(), data);
        else
            navigator->replaceView(outgoingView(), data);
    }
    if (incomingView() != nullptr) {
        if (navigator->viewCount() == 0)
            navigator->pushView(incomingView(), data);
        else
            navigator->replaceView(incomingView(), data);
    } else {
        navigator->popView();
    }
    return true;
}

bool FakeAnimation::pump()
{
    // A second pump, such as the timer's after a manual one, does nothing once the animation has
    // ended.
    if (!isAnimating())
        return false;
    completeAnimation();
    return true;
}
