#pragma once
#include "view/animation/AnimationVocabulary.h"
#include "view/animation/ViewTransition.h"

// Turns the area over like a card: the outgoing screen is the front, the incoming one the back.
// "left" and "right" turn about the vertical centre line, "down" and "up" about the horizontal.
class TvxFlipViewTransition : public ViewTransition {
    Q_OBJECT
public:
    explicit TvxFlipViewTransition(QObject* parent = nullptr);

    AnimationVocabulary::Direction direction() const { return _direction; }
    void setDirection(AnimationVocabulary::Direction direction) { _direction = direction; }
    AnimationVocabulary::FlipMode mode() const { return _mode; }
    void setMode(AnimationVocabulary::FlipMode mode) { _mode = mode; }

    bool hasEffect(bool hasOutgoing, bool hasIncoming) const override;
    TransitionGeometry::Frame frame(const QSizeF& size, qreal progress) const override;

private:
    AnimationVocabulary::Direction _direction = AnimationVocabulary::Direction::Left;
    AnimationVocabulary::FlipMode _mode = AnimationVocabulary::FlipMode::Card;
};
