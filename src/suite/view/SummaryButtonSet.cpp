/*
 * Sets a group of buttons out clear of a drawing, at the largest size the tried arrangements
 * allow. Every change of buttons, scale, room or widget size ends in arrange(), which works the
 * whole layout out again from the stored members. It asks blockBelow() and mirrored() for places
 * at trial sizes, and both report a size that does not fit by returning fewer places than there
 * are buttons. Those two build on block(), which fills one rectangle with a grid, and mirrored()
 * also on freeRects(), which cuts the drawing out of a room. Places are in the widget's own
 * coordinates and in reading order, so the order of adding buttons is their order on screen.
 */
#include "SummaryButtonSet.h"

#include "view/UILayout.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Between two buttons, between a button and the drawing, and from the window's edge.
constexpr double GAP = 8;
constexpr double CLEARANCE = 3;
constexpr double EDGE = 2;

QRectF grown(const QRectF& r, double by)
{
    return r.adjusted(-by, -by, by, by);
}

// QRectF::intersects is false for rectangles that merely share an edge, so a distance of exactly
// the clearance does not count as meeting.
bool meets(const QRectF& r, const QList<QRectF>& others, double clearance)
{
    for (const QRectF& o : others)
        if (grown(o, clearance).intersects(r))
            return true;
    return false;
}

// Rows top to bottom, each left to right.
void sortReading(QList<QRectF>& places)
{
    std::sort(places.begin(), places.end(), [](const QRectF& a, const QRectF& b) {
        // Tops no more than 1 apart count as the same row, so small rounding differences do not
        // break the left-to-right order.
        if (std::abs(a.top() - b.top()) > 1)
            return a.top() < b.top();
        return a.left() < b.left();
    });
}

// Up to `count` places of that size as a block in the rectangle: as many columns as fit,
// pushed to the side `towards` (-1 left, 0 centred, 1 right) and centred from top to bottom.
QList<QRectF> block(const QRectF& in, const QSizeF& size, int count, int towards)
{
    // n buttons need n widths but only n - 1 gaps, hence the extra GAP on the room: width 100 with
    // buttons 46 wide gives 108 / 54 = 2 columns. A rectangle too small for one button gives 0 and
    // so an empty list.
    const int columns = int(std::floor((in.width() + GAP) / (size.width() + GAP)));
    const int rows = int(std::floor((in.height() + GAP) / (size.height() + GAP)));
    count = std::min(count, columns * rows);
    QList<QRectF> places;
    if (count <= 0)
        return places;
    const int usedColumns = std::min(columns, count);
    const int usedRows = (count + usedColumns - 1) / usedColumns;
    const double blockWidth = usedColumns * size.width() + (usedColumns - 1) * GAP;
    const double blockHeight = usedRows * size.height() + (usedRows - 1) * GAP;
    const double left = towards < 0   ? in.left()
                        : towards > 0 ? in.right() - blockWidth
                                      : in.center().x() - blockWidth / 2;
    const double top = in.center().y() - blockHeight / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / usedColumns;
        // A short last row is centred under the others.
        const int inRow = row == usedRows - 1 ? count - row * usedColumns : usedColumns;
        // With 5 buttons 50 wide in 3 columns the block is 166 wide and the last row of 2 is 108,
        // so that row starts (166 - 108) / 2 = 29 further right.
        const double rowLeft = left + (blockWidth - (inRow * size.width() + (inRow - 1) * GAP)) / 2;
        places << QRectF(QPointF(rowLeft + (i % usedColumns) * (size.width() + GAP), top + row * (size.height() + GAP)),
                         size);
    }
    return places;
}
}  // namespace

SummaryButtonSet::SummaryButtonSet(const QSizeF& unit, QWidget* parent) : QWidget(parent), _unit(unit) {}

void SummaryButtonSet::addButton(QWidget* button)
{
    // Reparenting hands the button to this widget, which deletes it with its children. Qt hides a
    // widget that gets a new parent, so the caller has to show it.
    button->setParent(this);
    _buttons.append(button);
    arrange();
}

void SummaryButtonSet::setScale(double scale)
{
    _scale = scale;
    arrange();
}

void SummaryButtonSet::setRoom(const QList<QRectF>& drawing, const QRectF& preferred)
{
    _drawing = drawing;
    _preferred = preferred;
    arrange();
}

void SummaryButtonSet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Each part splits the rectangles it meets into up to four strips at full height or full width. A
// room 100 x 100 with a part from 40 to 60 both ways, grown to 37 to 63, leaves strips 37 deep
// along each side. The strips overlap at the corners, so places taken from different results must
// be checked against each other.
QList<QRectF> SummaryButtonSet::freeRects(const QRectF& room, const QList<QRectF>& drawing)
{
    QList<QRectF> free{room};
    for (const QRectF& part : drawing) {
        const QRectF o = grown(part, CLEARANCE);
        QList<QRectF> split;
        for (const QRectF& f : free) {
            if (!f.intersects(o)) {
                split << f;
                continue;
            }
            if (o.left() > f.left())
                split << QRectF(f.left(), f.top(), o.left() - f.left(), f.height());
            if (o.right() < f.right())
                split << QRectF(o.right(), f.top(), f.right() - o.right(), f.height());
            if (o.top() > f.top())
                split << QRectF(f.left(), f.top(), f.width(), o.top() - f.top());
            if (o.bottom() < f.bottom())
                split << QRectF(f.left(), o.bottom(), f.width(), f.bottom() - o.bottom());
        }
        // Only the largest: a rectangle inside another adds no room.
        free.clear();
        for (int i = 0; i < split.size(); ++i) {
            bool inside = false;
            // Of equal rectangles the first stays, because an equal one counts as containing only
            // when it comes earlier.
            for (int j = 0; j < split.size() && !inside; ++j)
                inside = j != i && split[j].contains(split[i]) && (split[i] != split[j] || j < i);
            if (!inside)
                free << split[i];
        }
    }
    return free;
}

QList<QRectF> SummaryButtonSet::blockBelow(const QRectF& room, const QSizeF& size, int columns) const
{
    const int count = int(_buttons.size());
    const int rows = (count + columns - 1) / columns;
    const QSizeF need(columns * size.width() + (columns - 1) * GAP, rows * size.height() + (rows - 1) * GAP);
    // Starting at the room's top gives the whole room when there is no drawing. A drawing that
    // reaches below the room makes the band's height negative, which the size test rejects.
    double drawingBottom = room.top();
    for (const QRectF& part : _drawing)
        drawingBottom = std::max(drawingBottom, part.bottom() + CLEARANCE);
    const QRectF band(room.left(), drawingBottom, room.width(), room.bottom() - drawingBottom);
    if (band.width() < need.width() || band.height() < need.height())
        return {};
    // The rectangle is narrowed to the width needed because block() would otherwise use as many
    // columns as fit, not the number asked for.
    QList<QRectF> places = block(
        QRectF(QPointF(band.center().x() - need.width() / 2, band.top()), QSizeF(need.width(), band.height())), size,
        count, 0);
    sortReading(places);
    return places;
}

QList<QRectF> SummaryButtonSet::mirrored(const QRectF& room, const QSizeF& size) const
{
    const int count = int(_buttons.size());
    const double middle = room.center().x();
    const auto lowestFirst = [](const QRectF& a, const QRectF& b) { return a.bottom() > b.bottom(); };
    QList<QRectF> places;
    // An odd one in the middle, in the lowest place free there.
    if (count % 2) {
        QList<QRectF> across = freeRects(room, _drawing);
        std::sort(across.begin(), across.end(), lowestFirst);
        for (const QRectF& f : across) {
            // The free rectangle must span the whole middle strip, not just touch it.
            if (f.left() > middle - size.width() / 2 || f.right() < middle + size.width() / 2)
                continue;
            places << block(QRectF(middle - size.width() / 2, f.top(), size.width(), f.height()), size, 1, 0);
            if (!places.isEmpty())
                break;
        }
        if (places.isEmpty())
            return {};
    }
    // The others in pairs: a place on the left, the lowest first, and its mirror image.
    const QRectF left(room.left(), room.top(), middle - GAP / 2 - room.left(), room.height());
    QList<QRectF> free = freeRects(left, _drawing);
    std::sort(free.begin(), free.end(), lowestFirst);
    int wanted = count / 2;
    for (const QRectF& f : free) {
        for (const QRectF& s : block(f, size, wanted, 1)) {
            // Neighbours in a block stand exactly GAP apart, so the test asks for slightly less,
            // lest rounding reject them.
            if (wanted > 0 && !meets(s, places, GAP - 0.01)) {
                // Only the left half is searched, so this relies on a drawing symmetric about the
                // room's middle. With the middle at 200, a place from 40 to 100 is mirrored to 300
                // to 360.
                places << s << QRectF(QPointF(2 * middle - s.right(), s.top()), size);
                --wanted;
            }
        }
        if (wanted == 0)
            break;
    }
    if (wanted > 0)
        return {};
    sortReading(places);
    return places;
}

void SummaryButtonSet::arrange()
{
    // Without buttons or an area nothing is changed, so the setters may be called in any order
    // before the widget has its size.
    const int count = int(_buttons.size());
    if (count == 0 || width() <= 0 || height() <= 0)
        return;
    const QSizeF full = _unit * _scale;
    const QRectF window = QRectF(rect()).adjusted(EDGE, EDGE, -EDGE, -EDGE);

    // Every arrangement in every room at a size; the first that holds every button.
    std::vector<std::function<QList<QRectF>(const QRectF&, const QSizeF&)>> arrangements;
    for (int columns = 1; columns <= count; ++columns)
        arrangements.push_back([this, columns](const QRectF& r, const QSizeF& s) { return blockBelow(r, s, columns); });
    arrangements.push_back([this](const QRectF& r, const QSizeF& s) { return mirrored(r, s); });

    QList<QRectF> best;
    double bestFactor = -1;
    QSizeF bestSize;
    for (const bool fingerHigh : {true, false}) {
        // The factor scales both sides, but the first pass holds the height at 44 or more: a full
        // size of 200 x 60 at 0.5 becomes 100 x 44 there and 100 x 30 in the second pass.
        const auto sizeAt = [&](double f) {
            return QSizeF(full.width() * f,
                          fingerHigh ? std::max(full.height() * f, FINGER_HEIGHT) : full.height() * f);
        };
        for (const QRectF& room : {_preferred, window}) {
            if (room.isEmpty())
                continue;
            for (const auto& arrangement : arrangements) {
                const auto fits = [&](double f) { return arrangement(room, sizeAt(f)).size() == count; };
                double low = 0;
                double high = 1;
                if (fits(1)) {
                    low = 1;
                } else {
                    // Bisection, taking it that a smaller size fits wherever a larger one does.
                    // The low end moves only to sizes that fitted, so the final call with it
                    // returns a place for every button; it stays 0 if none did.
                    for (int i = 0; i < 24; ++i) {
                        const double mid = (low + high) / 2;
                        (fits(mid) ? low : high) = mid;
                    }
                }
                // A larger size wins; at the same size the room and arrangement named first.
                if (low > 0 && low > bestFactor + 0.005) {
                    // The margin of 0.005 favours the earlier candidate: 0.800 in the preferred
                    // part is kept over 0.803 in the window.
                    bestFactor = low;
                    bestSize = sizeAt(low);
                    best = arrangement(room, bestSize);
                }
            }
        }
        // Half the scale at a fingertip's height before smaller buttons that are shorter.
        if (bestFactor >= 0.5)
            break;
    }
    if (best.size() != count) {
        // No room at all: the buttons keep their places, out of sight.
        _applied = QSizeF();
        for (QWidget* b : _buttons)
            b->setGeometry(0, 0, 0, 0);
        return;
    }
    _applied = bestSize;
    for (int i = 0; i < count; ++i)
        UILayout::setExactGeometry(_buttons[i], best[i]);
}
