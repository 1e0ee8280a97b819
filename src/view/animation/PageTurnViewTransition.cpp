/*
 * Describes a page turn frame by frame from the stored direction and tide; it has an effect only
 * when both screens exist.
 */
#include "view/animation/PageTurnViewTransition.h"

PageTurnViewTransition::PageTurnViewTransition(QObject* parent) : ViewTransition(450, parent) {}

bool PageTurnViewTransition::hasEffect(bool hasOutgoing, bool hasIncoming) const
{
    return hasOutgoing && hasIncoming;
}

TransitionGeometry::Frame PageTurnViewTransition::frame(const QSizeF& size, qreal progress) const
{
    return TransitionGeometry::pageTurnFrame(size, _direction, _tide, progress);
}
