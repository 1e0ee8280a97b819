#pragma once
#include <QList>
#include <QRectF>
#include <QSizeF>

class QWidget;

// Buttons of one standard size set out in rows, the way the breakdown and summary screens show
// their button sets: every button the standard size times a scale, the gaps too.
struct ButtonGrid {
    QSizeF unit;     // a button at scale 1
    double gap = 0;  // between buttons, at scale 1
    int columns = 1;

    // The block of `count` buttons at the scale.
    QSizeF blockSize(int count, double scale) const;
    // The largest scale, at most `limit`, at which the block of `count` buttons fits `room`.
    double fit(const QSizeF& room, int count, double limit) const;
    // Sets the buttons out row by row, centred in `room` (a short last row centred too), with
    // their exact real geometry kept for the layout code.
    void place(const QList<QWidget*>& buttons, const QRectF& room, double scale) const;
};
