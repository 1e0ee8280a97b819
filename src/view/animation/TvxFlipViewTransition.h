#pragma once
#include "view/animation/ViewTransition.h"

// Turns the area over like a card: the outgoing screen is the front, the incoming one the back.
// "left" and "right" turn about the vertical centre line, "down" and "up" about the horizontal.
class TvxFlipViewTransition : public ViewTransition {
    Q_OBJECT
public:
    explicit TvxFlipViewTransition(QObject* parent = nullptr);

    const QString& direction() const { return _direction; }
    void setDirection(const QString& direction) { _direction = direction; }
    // "card", the only mode.
    const QString& mode() const { return _mode; }
    void setMode(const QString& mode) { _mode = mode; }

    bool hasEffect(bool hasOutgoing, bool hasIncoming) const override;
    TransitionGeometry::Frame frame(const QSizeF& size, qreal progress) const override;

private:
    QString _direction = QStringLiteral("left");
    QString _mode = QStringLiteral("card");
};
