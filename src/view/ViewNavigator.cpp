/*
 * Turns requests to push, replace and pop into screen changes that a queued call carries out one
 * at a time. A request updates _logical at once and joins _pending; processPending then hands each
 * change to apply, which alters _screens and either plays a transition or goes straight to finish.
 * A running transition stops the loop and its end callback resumes it, so changes keep the order
 * they were asked for. When nothing is left, settle runs the waiting callbacks.
 */
#include "ViewNavigator.h"

#include "Log.h"
#include "TestReset.h"
#include "controller/ViewClass.h"
#include "view/ErrorBoundary.h"
#include "view/SuiteView.h"
#include "view/animation/ViewTransition.h"

#include <QTimer>
#include <utility>

namespace {
ViewNavigator::TransitionRunner& transitionRunner()
{
    // Transitions play on snapshots over the navigator unless a test holds them.
    static ViewNavigator::TransitionRunner runner = &ViewTransition::play;
    return runner;
}
}

ViewNavigator::TransitionRunner ViewNavigator::setTransitionRunner(TransitionRunner runner)
{
    return TestReset::exchange(transitionRunner(), std::move(runner));
}

ViewNavigator::ViewNavigator(QWidget* parent) : QWidget(parent) {}

ViewNavigator::~ViewNavigator() = default;

// Answers from the requested stack: right after pushView it gives the new class while activeScreen
// still gives the old screen.
const ViewClass* ViewNavigator::activeViewClass() const
{
    return _logical.isEmpty() ? nullptr : _logical.last().viewClass;
}

IEngineView* ViewNavigator::activeView() const
{
    return activeScreen();
}

SuiteView* ViewNavigator::activeScreen() const
{
    return _screens.isEmpty() ? nullptr : _screens.last().data();
}

// Bottom screen first, one entry per level; an entry is null where build failed or the screen has
// since been destroyed.
QList<SuiteView*> ViewNavigator::screens() const
{
    QList<SuiteView*> list;
    for (const QPointer<SuiteView>& s : _screens)
        list.append(s.data());
    return list;
}

SuiteView* ViewNavigator::hostScreen() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* screen = qobject_cast<SuiteView*>(w))
            return screen;
    return nullptr;
}

bool ViewNavigator::isLive() const
{
    SuiteView* host = hostScreen();
    return host == nullptr || host->isActiveScreen();
}

// --- requests --------------------------------------------------------------------------

void ViewNavigator::pushView(const ViewClass* viewClass, IInputSink* data, ViewTransition* transition)
{
    _logical.append({viewClass, data});
    _pending.append({Op::Push, viewClass, data, transition});
    schedule();
}

void ViewNavigator::replaceView(const ViewClass* viewClass, IInputSink* data, ViewTransition* transition)
{
    // On an empty stack a replace acts as a push, here and again in apply.
    if (_logical.isEmpty())
        _logical.append({viewClass, data});
    else
        _logical.last() = {viewClass, data};
    _pending.append({Op::Replace, viewClass, data, transition});
    schedule();
}

void ViewNavigator::popView(ViewTransition* transition)
{
    if (_logical.isEmpty())
        return;
    _logical.removeLast();
    _pending.append({Op::Pop, nullptr, nullptr, transition});
    schedule();
}

void ViewNavigator::whenSettled(QObject* context, std::function<void()> fn)
{
    _settledCallbacks.append({QPointer<QObject>(context), std::move(fn)});
    if (!isChanging()) {
        // Makes isChanging true until the queued call runs, and keeps a request made meanwhile
        // from queuing a second one.
        _scheduled = true;
        QMetaObject::invokeMethod(this, &ViewNavigator::processPending, Qt::QueuedConnection);
    }
}

void ViewNavigator::schedule()
{
    // One queued call serves all requests made before it runs: three pushes in a row give one call
    // and three changes. During a transition none is needed, as its end callback calls
    // processPending.
    if (_scheduled || _transitionRunning)
        return;
    _scheduled = true;
    QMetaObject::invokeMethod(this, &ViewNavigator::processPending, Qt::QueuedConnection);
}

// --- carrying changes out --------------------------------------------------------------

void ViewNavigator::processPending()
{
    _scheduled = false;
    while (!_pending.isEmpty() && !_transitionRunning) {
        const Pending change = _pending.takeFirst();
        apply(change);
    }
    if (_pending.isEmpty() && !_transitionRunning)
        settle();
}

void ViewNavigator::settle()
{
    // Emptied before the walk, so a callback that calls whenSettled registers for a later settle.
    // A callback whose context is gone, or was null from the start, is dropped.
    const auto callbacks = std::exchange(_settledCallbacks, {});
    for (const auto& [context, fn] : callbacks)
        if (context)
            ErrorBoundary::run(QStringLiteral("ViewNavigator:settled"), fn);
}

SuiteView* ViewNavigator::build(const ViewClass* viewClass, IInputSink* data)
{
    QObject* object = nullptr;
    ErrorBoundary::run(QStringLiteral("ViewNavigator:build"), [&] {
        if (viewClass)
            object = viewClass->create(data);
    });
    auto* screen = qobject_cast<SuiteView*>(object);
    // Reached for a null object and for one that is not a SuiteView. apply still stacks the null,
    // so _screens keeps a level for this change and a later pop removes the right one.
    if (!screen) {
        delete object;
        Log::it().error(QStringLiteral("ViewNavigator:build"),
                        QStringLiteral("No screen could be made for the class ")
                            + (viewClass ? viewClass->name() : QStringLiteral("none")));
        return nullptr;
    }
    screen->setViewClass(viewClass);
    screen->hide();
    screen->setParent(this);
    screen->setBottomCover(_bottomCover);
    screen->setGeometry(rect());
    return screen;
}

void ViewNavigator::apply(const Pending& change)
{
    // Read before the switch changes the top. With A, B on the stack, a pop gives outgoing B,
    // deleted at the end, and incoming A; a push of C also gives outgoing B, but keeps it hidden
    // below C.
    SuiteView* outgoing = activeScreen();
    SuiteView* incoming = nullptr;
    bool outgoingLeaves = true;
    switch (change.op) {
    case Op::Push:
        outgoingLeaves = false;
        incoming = build(change.viewClass, change.data);
        _screens.append(incoming);
        break;
    case Op::Replace:
        if (!_screens.isEmpty())
            _screens.removeLast();
        incoming = build(change.viewClass, change.data);
        _screens.append(incoming);
        break;
    case Op::Pop:
        if (_screens.isEmpty())
            return;
        _screens.removeLast();
        incoming = activeScreen();
        break;
    }

    // The outgoing screen hears of its removal as the change begins.
    if (outgoing)
        outgoing->notifyRemoving();
    if (incoming) {
        // A screen uncovered by a pop was already told when it was built.
        if (change.op != Op::Pop)
            incoming->notifyAdded();
        incoming->setGeometry(rect());
        incoming->show();
        incoming->raise();
    }
    emit changeApplied();

    if (change.transition && transitionRunner()) {
        if (incoming) {
            makeReady(incoming);
            if (!hostScreen()) {
                _leaving = outgoing;
                const QPoint before = mapTo(window(), QPoint());
                emit screenArriving(incoming);
                // Cancels the navigator's own shift in the window: if its corner went from (0, 40)
                // to (0, 90), the screen moves to (0, -50) inside it and still appears at 40.
                if (outgoing)
                    outgoing->move(before - mapTo(window(), QPoint()));
                makeReady(incoming);
            }
        }
        // Set before the runner is called, so requests made while it starts just join _pending.
        _transitionRunning = true;
        QPointer<ViewNavigator> self(this);
        // The screens may be destroyed before the transition ends; finish accepts null for either.
        QPointer<SuiteView> out(outgoing), in(incoming);
        bool started = false;
        ErrorBoundary::run(QStringLiteral("ViewNavigator:transition"), [&] {
            started = transitionRunner()(change.transition, this, outgoing, incoming, [self, out, in, outgoingLeaves] {
                if (!self)
                    return;
                self->finish(out, outgoingLeaves, in, true);
                self->processPending();
            });
        });
        if (started)
            return;
        _transitionRunning = false;
    }
    finish(outgoing, outgoingLeaves, incoming, false);
}

QColor ViewNavigator::transitionBackground() const
{
    for (const QWidget* w = this; w; w = w->parentWidget())
        if (const auto* navigator = qobject_cast<const ViewNavigator*>(w);
            navigator && navigator->_editionColor.isValid())
            return navigator->_editionColor;
    return palette().color(QPalette::Window);
}

void ViewNavigator::makeReady(SuiteView* screen)
{
    // Pages pushed while the screen was made (nested ones too), then the notices, pages first.
    for (int pass = 0; pass < 4; ++pass) {
        bool carried = false;
        // Listed afresh in each pass, since a page built in one pass can hold a navigator with
        // changes of its own, which the next pass carries out.
        for (ViewNavigator* inner : screen->findChildren<ViewNavigator*>())
            if (!inner->_pending.isEmpty() && !inner->_transitionRunning) {
                inner->processPending();
                carried = true;
            }
        if (!carried)
            break;
    }
    const QList<SuiteView*> pages = screen->findChildren<SuiteView*>();
    // findChildren lists a parent before its descendants, so walking backwards updates nested
    // pages before the pages that hold them.
    for (auto it = pages.crbegin(); it != pages.crend(); ++it)
        (*it)->completePendingUpdate();
    screen->completePendingUpdate();
}

void ViewNavigator::finish(SuiteView* outgoing, bool outgoingLeaves, SuiteView* incoming, bool withTransition)
{
    _transitionRunning = false;
    _leaving = nullptr;
    if (outgoing) {
        // While leaving, this screen was skipped by resizeEvent and may have been moved, so it is
        // fitted to the navigator again.
        if (!outgoingLeaves)
            outgoing->setGeometry(rect());
        outgoing->notifyDeactivated();
        outgoing->hide();
        if (outgoingLeaves)
            outgoing->deleteLater();
    }
    // Under an outer screen that is not active, the activation is left to hostActivated.
    if (incoming && isLive())
        incoming->notifyActivated();
    if (withTransition)
        emit transitionEnded();
}

// --- the outer screen ------------------------------------------------------------------

void ViewNavigator::hostActivated()
{
    // finish activates the incoming screen when the transition ends; doing it here too would come
    // early and twice.
    if (_transitionRunning)
        return;
    if (SuiteView* top = activeScreen())
        top->notifyActivated();
}

void ViewNavigator::hostRemoving()
{
    if (SuiteView* top = activeScreen())
        top->notifyRemoving();
}

void ViewNavigator::hostDeactivated()
{
    if (SuiteView* top = activeScreen())
        top->notifyDeactivated();
}

void ViewNavigator::setBottomCover(int pixels)
{
    // Clamped before the comparison, so -5 on a cover of 0 changes nothing.
    pixels = std::max(0, pixels);
    if (pixels == _bottomCover)
        return;
    _bottomCover = pixels;
    for (const QPointer<SuiteView>& s : _screens)
        if (s)
            s->setBottomCover(pixels);
}

void ViewNavigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const QPointer<SuiteView>& s : _screens)
        if (s && s != _leaving)
            s->setGeometry(rect());
}
