/*
 * Does the arithmetic for rows of equal buttons: blockSize measures a block, fit turns that
 * measure into a scale, and place uses both the measure and the scale to position the widgets. It
 * keeps no state between calls, so place must be given the scale that fit returned for the same
 * room and count.
 */
#include "ButtonGrid.h"

#include "view/UILayout.h"

#include <QWidget>
#include <algorithm>

namespace {
int rowsFor(int count, int columns)
{
    // Rounds up, so 7 buttons in 3 columns take (7 + 2) / 3 = 3 rows.
    return columns > 0 ? (count + columns - 1) / columns : 0;
}
}  // namespace

QSizeF ButtonGrid::blockSize(int count, double scale) const
{
    const int cols = std::min(count, columns);
    const int rows = rowsFor(count, columns);
    if (cols <= 0 || rows <= 0)
        return {};
    return QSizeF((cols * unit.width() + (cols - 1) * gap) * scale, (rows * unit.height() + (rows - 1) * gap) * scale);
}

double ButtonGrid::fit(const QSizeF& room, int count, double limit) const
{
    const QSizeF atOne = blockSize(count, 1);
    // An empty block would mean dividing by zero below; nothing limits it, so the limit itself is
    // the answer.
    if (atOne.isEmpty())
        return limit;
    // A room with a negative side, as left over after margins, gives 0 and not a negative scale.
    return std::max(0.0, std::min({limit, room.width() / atOne.width(), room.height() / atOne.height()}));
}

void ButtonGrid::place(const QList<QWidget*>& buttons, const QRectF& room, double scale) const
{
    const int count = int(buttons.size());
    const QSizeF block = blockSize(count, scale);
    const QSizeF size = unit * scale;
    const double step = gap * scale;
    const double top = room.top() + (room.height() - block.height()) / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // With 7 buttons in 3 columns, row 2 holds min(3, 7 - 6) = 1 button, and its left edge is
        // worked out from that one width.
        const int inRow = std::min(columns, count - row * columns);
        const double rowWidth = inRow * size.width() + (inRow - 1) * step;
        const double left = room.left() + (room.width() - rowWidth) / 2;
        const int column = i % columns;
        UILayout::setExactGeometry(
            buttons[i],
            QRectF(QPointF(left + column * (size.width() + step), top + row * (size.height() + step)), size));
    }
}
