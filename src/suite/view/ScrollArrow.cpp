/*
 * Paints a translucent dark disc with a white downward arrow, both sized from the widget's shorter
 * side.
 */
#include "ScrollArrow.h"

#include <QPainter>
#include <QPainterPath>

ScrollArrow::ScrollArrow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scrollArrow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(SIZE, SIZE);
}

void ScrollArrow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    // One pixel stays free all round, so the smoothed edge is not cut off at the widget's border.
    const QRectF disc((width() - side) / 2 + 1, (height() - side) / 2 + 1, side - 2, side - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(disc);
    QPainterPath arrow;
    const QPointF c = disc.center();
    // At a side of 44, u is 5.5, and the arrow's points span 22 by 11 pixels about the disc's
    // centre.
    const qreal u = side / 8;
    arrow.moveTo(c.x() - 2 * u, c.y() - u);
    arrow.lineTo(c.x(), c.y() + u);
    arrow.lineTo(c.x() + 2 * u, c.y() - u);
    p.setPen(QPen(Qt::white, u * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
}
