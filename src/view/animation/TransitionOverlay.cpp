/*
 * Paints the running change over the area and keeps input from the widgets beneath. Each repaint
 * asks the transition for its current progress and lets it render that frame, so the overlay holds
 * no frame state of its own. An event filter on the parent keeps it sized and stacked above its
 * siblings.
 */
#include "view/animation/TransitionOverlay.h"

#include "view/animation/ViewTransition.h"

#include <QEvent>
#include <QPainter>

TransitionOverlay::TransitionOverlay(const ViewTransition* transition, QWidget* area)
    : QWidget(area), _transition(transition)
{
    setObjectName(QStringLiteral("TransitionOverlay"));
    // Every pixel is painted each frame: nothing of the widgets beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(area->rect());
    // A child gets no event when its parent is resized or gains another child, so both are watched
    // from here.
    area->installEventFilter(this);
}

// The walk starts at the object itself; null gives false.
bool TransitionOverlay::isOverlay(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent())
        if (qobject_cast<const TransitionOverlay*>(o))
            return true;
    return false;
}

void TransitionOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    _transition->renderFrame(painter, size(), _transition->progress());
}

bool TransitionOverlay::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::Gesture:
        // Accepted and reported as handled, the event does not travel on to the parent area.
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool TransitionOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise();  // a screen added during the change must not cover the overlay
    }
    return QWidget::eventFilter(watched, event);
}
