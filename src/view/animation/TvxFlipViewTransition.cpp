/*
 * Feeds the card flip geometry to the base class, with 450 ms as default duration; both screens
 * are needed, one per half turn.
 */
#include "view/animation/TvxFlipViewTransition.h"

TvxFlipViewTransition::TvxFlipViewTransition(QObject* parent) : ViewTransition(450, parent) {}

bool TvxFlipViewTransition::hasEffect(bool hasOutgoing, bool hasIncoming) const
{
    return hasOutgoing && hasIncoming;
}

TransitionGeometry::Frame TvxFlipViewTransition::frame(const QSizeF& size, qreal progress) const
{
    return TransitionGeometry::flipFrame(size, _direction, progress);
}
