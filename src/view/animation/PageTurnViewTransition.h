#pragma once
#include "view/animation/AnimationVocabulary.h"
#include "view/animation/ViewTransition.h"

// Turns one screen like the page of a book about the edge the direction names, in a weak
// perspective, while the other lies flat beneath: tide "out" turns the outgoing page away,
// tide "in" turns the incoming page in over the outgoing one.
class PageTurnViewTransition : public ViewTransition {
    Q_OBJECT
public:
    explicit PageTurnViewTransition(QObject* parent = nullptr);

    AnimationVocabulary::Direction direction() const { return _direction; }
    void setDirection(AnimationVocabulary::Direction direction) { _direction = direction; }
    AnimationVocabulary::Tide tide() const { return _tide; }
    void setTide(AnimationVocabulary::Tide tide) { _tide = tide; }

    bool hasEffect(bool hasOutgoing, bool hasIncoming) const override;
    // The page that lies flat: the incoming one as a page turns away, the outgoing one as a
    // page turns in over it.
    bool drawsLive(TransitionGeometry::Source source) const override;
    TransitionGeometry::Frame frame(const QSizeF& size, qreal progress) const override;

private:
    AnimationVocabulary::Direction _direction = AnimationVocabulary::Direction::Left;
    AnimationVocabulary::Tide _tide = AnimationVocabulary::Tide::Out;
};
