#pragma once
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

// A group of buttons of one standard size that sets them out over its whole area, clear of a
// drawing: at their scale where the room allows, smaller only where it does not, and never
// below a fingertip's height where the room allows that. The buttons go in a block under the
// drawing, or in matching places either side of its middle (a corner each, a column each);
// inside a preferred part of the group (a frame's inside) where that shows them as large.
class SummaryButtonSet : public QWidget {
    Q_OBJECT
public:
    // The least height a button is given where the room allows it.
    static constexpr double FINGER_HEIGHT = 44;

    explicit SummaryButtonSet(const QSizeF& unit, QWidget* parent = nullptr);

    void addButton(QWidget* button);
    const QList<QWidget*>& buttons() const { return _buttons; }
    // The scale the buttons are drawn at, at most; they are set out again at once.
    void setScale(double scale);
    double scale() const { return _scale; }
    // The parts of the drawing the buttons keep clear of, and the part they keep to where they
    // can; both in the group's own coordinates.
    void setRoom(const QList<QRectF>& drawing, const QRectF& preferred);
    const QList<QRectF>& drawing() const { return _drawing; }
    // The size every button was last given.
    QSizeF appliedSize() const { return _applied; }

    // The largest rectangles inside the room that meet no part of the drawing.
    static QList<QRectF> freeRects(const QRectF& room, const QList<QRectF>& drawing);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    // The places of the buttons at that size in the room, in reading order; fewer than the
    // buttons where they do not fit.
    QList<QRectF> blockBelow(const QRectF& room, const QSizeF& size, int columns) const;
    QList<QRectF> mirrored(const QRectF& room, const QSizeF& size) const;

    QSizeF _unit;
    QList<QWidget*> _buttons;
    QList<QRectF> _drawing;
    QRectF _preferred;
    double _scale = 1;
    QSizeF _applied;
};
