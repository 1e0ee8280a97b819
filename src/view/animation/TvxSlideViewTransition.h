#pragma once
#include "view/animation/ViewTransition.h"

// Slides the screens across the area: both together ("push"), the incoming one over the still
// outgoing one ("cover"), or the outgoing one away from the still incoming one ("uncover").
// The direction is the way the moving screens travel.
class TvxSlideViewTransition : public ViewTransition {
    Q_OBJECT
public:
    explicit TvxSlideViewTransition(QObject* parent = nullptr);

    const QString& direction() const { return _direction; }
    void setDirection(const QString& direction) { _direction = direction; }
    const QString& mode() const { return _mode; }
    void setMode(const QString& mode) { _mode = mode; }

    bool hasEffect(bool hasOutgoing, bool hasIncoming) const override;
    TransitionGeometry::Frame frame(const QSizeF& size, qreal progress) const override;

private:
    QString _direction = QStringLiteral("left");
    QString _mode = QStringLiteral("push");
};
