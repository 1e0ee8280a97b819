/*
 * Describes a page turn to the base class, leaving the geometry of each frame to
 * TransitionGeometry.
 */
#include "view/animation/PageTurnViewTransition.h"

PageTurnViewTransition::PageTurnViewTransition(QObject* parent) : ViewTransition(450, parent) {}

bool PageTurnViewTransition::hasEffect(bool hasOutgoing, bool hasIncoming) const
{
    // A turn needs one page to move and one to lie beneath it, so a lone screen gets no effect.
    return hasOutgoing && hasIncoming;
}

bool PageTurnViewTransition::drawsLive(TransitionGeometry::Source source) const
{
    using TransitionGeometry::Source;
    return source == (_tide == AnimationVocabulary::Tide::In ? Source::Outgoing : Source::Incoming);
}

TransitionGeometry::Frame PageTurnViewTransition::frame(const QSizeF& size, qreal progress) const
{
    return TransitionGeometry::pageTurnFrame(size, _direction, _tide, progress);
}
