#pragma once
#include "view/animation/AnimationVocabulary.h"
#include "view/animation/ViewTransition.h"

// Slides the screens across the area: both together ("push"), the incoming one over the still
// outgoing one ("cover"), or the outgoing one away from the still incoming one ("uncover").
// The direction is the way the moving screens travel.
class TvxSlideViewTransition : public ViewTransition {
    Q_OBJECT
public:
    explicit TvxSlideViewTransition(QObject* parent = nullptr);

    AnimationVocabulary::Direction direction() const { return _direction; }
    void setDirection(AnimationVocabulary::Direction direction) { _direction = direction; }
    AnimationVocabulary::SlideMode mode() const { return _mode; }
    void setMode(AnimationVocabulary::SlideMode mode) { _mode = mode; }

    bool hasEffect(bool hasOutgoing, bool hasIncoming) const override;
    TransitionGeometry::Frame frame(const QSizeF& size, qreal progress) const override;

private:
    AnimationVocabulary::Direction _direction = AnimationVocabulary::Direction::Left;
    AnimationVocabulary::SlideMode _mode = AnimationVocabulary::SlideMode::Push;
};
