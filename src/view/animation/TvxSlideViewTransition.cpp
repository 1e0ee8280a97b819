#include "view/animation/TvxSlideViewTransition.h"

TvxSlideViewTransition::TvxSlideViewTransition(QObject* parent) : ViewTransition(300, parent) {}

bool TvxSlideViewTransition::hasEffect(bool hasOutgoing, bool hasIncoming) const
{
    // With one screen missing the other one still moves (or stays, when it is the still one).
    return hasOutgoing || hasIncoming;
}

TransitionGeometry::Frame TvxSlideViewTransition::frame(const QSizeF& size, qreal progress) const
{
    return TransitionGeometry::slideFrame(size, _direction, _mode, progress);
}
