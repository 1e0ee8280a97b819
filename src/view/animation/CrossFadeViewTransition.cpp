#include "view/animation/CrossFadeViewTransition.h"

CrossFadeViewTransition::CrossFadeViewTransition(QObject* parent) : ViewTransition(300, parent) {}

bool CrossFadeViewTransition::hasEffect(bool hasOutgoing, bool hasIncoming) const
{
    // A lone screen fades in from, or out to, the background colour.
    return hasOutgoing || hasIncoming;
}

TransitionGeometry::Frame CrossFadeViewTransition::frame(const QSizeF& size, qreal progress) const
{
    return TransitionGeometry::fadeFrame(size, progress);
}
