#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

// A stand-in screen picture for transition tests and benchmarks: a coloured page with a frame,
// ruled lines, a corner mark and a big label, so that turns, mirroring and moves are plain to see.
inline QImage syntheticPage(const QSize& size, const QColor& color, const QString& label)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size.width() / 24.0;
    p.setPen(QPen(color.darker(180), unit / 3));
    for (qreal y = unit * 6; y < size.height() - unit * 2; y += unit * 1.6)
        p.drawLine(QPointF(unit * 2, y), QPointF(size.width() - unit * 2, y));
    p.setPen(QPen(Qt::black, unit / 2));
    p.drawRect(QRectF(unit / 4, unit / 4, size.width() - unit / 2, size.height() - unit / 2));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(unit, unit, unit * 2, unit * 2));  // top-left mark shows mirroring
    QFont font;
    font.setPixelSize(int(unit * 5));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, unit * 2, size.width(), unit * 8), Qt::AlignCenter, label);
    return image;
}
