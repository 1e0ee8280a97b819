#pragma once
#include "view/animation/ViewTransition.h"

// The incoming screen fades in over the outgoing one.
class CrossFadeViewTransition : public ViewTransition {
    Q_OBJECT
public:
    explicit CrossFadeViewTransition(QObject* parent = nullptr);

    bool hasEffect(bool hasOutgoing, bool hasIncoming) const override;
    TransitionGeometry::Frame frame(const QSizeF& size, qreal progress) const override;
};
