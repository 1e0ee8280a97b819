/*
 * Turns application-wide mouse events into touch calls on the registered screens. eventFilter
 * picks out left presses, moves and left releases and hands their global position to press, move
 * or release. press stores the listening screens under the pointer in _touching; move and release
 * serve those alone, mapping the position into each screen's own coordinates. A screen's reaction
 * may remove screens or delete them, so the loops walk a copy of the list and test each QPointer.
 */
#include "PointerRouter.h"

#include "view/ErrorBoundary.h"
#include "view/SuiteView.h"
#include "view/animation/TransitionOverlay.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

PointerRouter& PointerRouter::it()
{
    // Created on first use and not deleted, so a screen destroyed late in shutdown can still call
    // remove().
    static PointerRouter* instance = new PointerRouter;
    return *instance;
}

PointerRouter::PointerRouter() = default;

void PointerRouter::add(SuiteView* screen)
{
    // Without an application object the screen is still recorded, and a later add() installs the
    // filter.
    if (!_installed && qApp) {
        qApp->installEventFilter(this);
        _installed = true;
    }
    if (!isListening(screen))
        _screens.append(screen);
}

void PointerRouter::remove(SuiteView* screen)
{
    _screens.removeAll(screen);
    _touching.removeAll(screen);
}

bool PointerRouter::isListening(const SuiteView* screen) const
{
    for (const QPointer<SuiteView>& s : _screens)
        if (s == screen)
            return true;
    return false;
}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window's copy: the widget copies of the same event come after it, once per
    // widget that lets it through, and would count the press several times.
    if (!watched->isWindowType())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // The cast relies on the type test above: these three event types are delivered as
    // QMouseEvent.
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF global = mouse->globalPosition();
    ErrorBoundary::run(QStringLiteral("PointerRouter:eventFilter"), [&] {
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            press(watched, global);
        else if (type == QEvent::MouseMove)
            move(global);
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            release(global);
    });
    // The event is only observed; returning false lets the widgets receive it as usual.
    return false;
}

void PointerRouter::press(QObject* window, const QPointF& global)
{
    _touching.clear();
    auto* qwindow = qobject_cast<QWindow*>(window);
    QWidget* hit = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == qwindow && top->isVisible()) {
            hit = top->childAt(top->mapFromGlobal(global).toPoint());
            if (!hit)
                hit = top;
            break;
        }
    }
    // While screens change, the transition's overlay takes the pointer.
    if (!hit || TransitionOverlay::isOverlay(hit))
        return;
    // Outer screens first, then the pages inside them.
    QList<QPointer<SuiteView>> ordered;
    // Prepending on the way up puts parents first: for a button in page P inside screen O the walk
    // meets P, then O, and the list becomes O, P.
    for (QWidget* w = hit; w; w = w->parentWidget())
        if (auto* s = qobject_cast<SuiteView*>(w); s && isListening(s))
            ordered.prepend(s);
    _touching = ordered;
    const QList<QPointer<SuiteView>> targets = _touching;
    for (const QPointer<SuiteView>& s : targets)
        if (s)
            s->pointerDown(s->mapFromGlobal(global));
}

void PointerRouter::move(const QPointF& global)
{
    const QList<QPointer<SuiteView>> targets = _touching;
    for (const QPointer<SuiteView>& s : targets) {
        if (!s || !s->touchInProgress())
            continue;
        const QPointF local = s->mapFromGlobal(global);
        if (!QRectF(s->rect()).contains(local)) {
            // Dropped before the call, so the leave is the last this touch sends to the screen,
            // even if the pointer comes back.
            _touching.removeAll(s);
            s->pointerLeave(local);
        } else {
            s->pointerMove(local);
        }
    }
}

void PointerRouter::release(const QPointF& global)
{
    const QList<QPointer<SuiteView>> targets = _touching;
    // Emptied first, so the touch is already over when pointerUp leads to a screen change.
    _touching.clear();
    for (const QPointer<SuiteView>& s : targets)
        if (s && s->touchInProgress())
            s->pointerUp(s->mapFromGlobal(global));
}
