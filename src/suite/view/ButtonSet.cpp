/*
 * Adding a button, setting the scale and resizing all lead to arrange(), which tries each column
 * choice and places the buttons anew.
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

void ButtonSet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void ButtonSet::arrange()
{
    // Only the part inside the parent shows (a group may reach past the screen's edge).
    QRectF room = rect();
    // A group 520 wide at x = -20 in a parent 480 wide keeps 20 to 500 of its own coordinates.
    if (const QWidget* parent = parentWidget())
        room &= QRectF(mapFromParent(QPoint(0, 0)), QSizeF(parent->size()));
    const int count = int(_buttons.size());
    const QSizeF margins(2 * _gap, 2 * _gap);
    double best = -1;
    for (int columns : _columnChoices) {
        const double s = ButtonGrid{_unit, _gap, columns}.fit(room.size() - margins, count, _scale);
        // Strictly greater, so the earlier choice wins a tie.
        if (s > best) {
            best = s;
            _columns = columns;
        }
    }
    // With no column choices best is still -1, and the scale becomes 0.
    _applied = std::max(0.0, best);
    ButtonGrid{_unit, _gap, _columns}.place(_buttons, room, _applied);
}
