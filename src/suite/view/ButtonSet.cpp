/*
 * Chooses the arrangement that shows a group of buttons largest and places them through
 * ButtonGrid. Adding a button, changing the scale or the hole, and resizing all end in arrange,
 * which works everything out afresh from the stored fields. The wanted scale is only a ceiling;
 * the scale and column count really used are kept apart from it, so a group that had to shrink
 * grows back when there is room.
 */
#include "ButtonSet.h"

#include <algorithm>

ButtonSet::ButtonSet(const QSizeF& unit, double gap, const QList<int>& columnChoices, QWidget* parent)
    : QWidget(parent), _unit(unit), _gap(gap), _columnChoices(columnChoices)
{
}

void ButtonSet::addButton(QWidget* button)
{
    button->setParent(this);
    _buttons.append(button);
    arrange();
}

void ButtonSet::setScale(double scale)
{
    _scale = scale;
    arrange();
}

void ButtonSet::setHole(const QRectF& hole)
{
    _hole = hole;
    arrange();
}

void ButtonSet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void ButtonSet::arrange()
{
    // Only the part inside the parent shows (a group may reach past the screen's edge).
    QRectF room = rect();
    if (const QWidget* parent = parentWidget())
        room &= QRectF(mapFromParent(QPoint(0, 0)), QSizeF(parent->size()));
    const int count = int(_buttons.size());
    // One full gap on each side, taken off only for the fit; place then centres the block in the
    // whole room.
    const QSizeF margins(2 * _gap, 2 * _gap);
    const bool hole = !_hole.isEmpty();
    const QRectF rows = hole ? QRectF(room.left(), _hole.bottom(), room.width(), room.bottom() - _hole.bottom()) : room;
    double best = -1;
    for (int columns : _columnChoices) {
        const double s = ButtonGrid{_unit, _gap, columns}.fit(rows.size() - margins, count, _scale);
        // Strictly greater, so on a tie the earlier choice stays. Ties are common because fit
        // stops at the wanted scale: if 3 and 2 columns both reach it, the one listed first is
        // used.
        if (s > best) {
            best = s;
            _columns = columns;
        }
    }
    // The left column takes the odd button: 5 buttons split into 3 and 2.
    const int leftCount = (count + 1) / 2;
    const QRectF left(room.left(), room.top(), _hole.left() - room.left(), room.height());
    const QRectF right(_hole.right(), room.top(), room.right() - _hole.right(), room.height());
    const ButtonGrid column{_unit, _gap, 1};
    if (hole && count > 1) {
        // Both columns share the smaller of their two scales so that all buttons stay the same
        // size.
        const double s = std::min(column.fit(left.size() - margins, leftCount, _scale),
                                  column.fit(right.size() - margins, count - leftCount, _scale));
        if (s > best) {
            best = s;
            _columns = 0;
        }
    }
    // With no arrangement tried, best is still -1, and a negative scale must not reach place.
    _applied = std::max(0.0, best);
    if (_columns == 0) {
        column.place(_buttons.mid(0, leftCount), left, _applied);
        column.place(_buttons.mid(leftCount), right, _applied);
    } else {
        ButtonGrid{_unit, _gap, _columns}.place(_buttons, rows, _applied);
    }
}
