#pragma once
#include "view/animation/ViewTransition.h"
#include "view/animation/ViewTransitionTide.h"

// Turns one screen like the page of a book about the edge the direction names, in a weak
// perspective, while the other lies flat beneath: tide "out" turns the outgoing page away,
// tide "in" turns the incoming page in over the outgoing one.
class PageTurnViewTransition : public ViewTransition {
    Q_OBJECT
public:
    explicit PageTurnViewTransition(QObject* parent = nullptr);

    const QString& direction() const { return _direction; }
    void setDirection(const QString& direction) { _direction = direction; }
    const QString& tide() const { return _tide; }
    void setTide(const QString& tide) { _tide = tide; }

    bool hasEffect(bool hasOutgoing, bool hasIncoming) const override;
    TransitionGeometry::Frame frame(const QSizeF& size, qreal progress) const override;

private:
    QString _direction = QStringLiteral("left");
    QString _tide = ViewTransitionTide::OUT;
};
