/*
 * Draws one chapter row as three parts side by side: a checkmark, the chapter number and a title
 * that wraps. layout is the common ground: sizeHint calls it to learn the title's width and from
 * that the row's height, and paint calls it again with the real row to get the rectangles. Both
 * must therefore use the same font and row width, or the title would wrap differently from the
 * height reserved for it. The parts are relative to the row's top left corner, and paint shifts
 * them into place.
 */
#include "ChapterItemRenderer.h"

#include "suite/view/ChapterListModel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>

namespace {
const int WRAP = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

int titleHeight(const QFontMetrics& fm, int width, const QString& title)
{
    // The height is half of INT_MAX, in effect unlimited, yet leaves room for sums on it without
    // overflow. A title with no width takes no height.
    return width > 0 ? fm.boundingRect(QRect(0, 0, width, INT_MAX / 2), WRAP, title).height() : 0;
}

void drawCheckmark(QPainter* p, const QRect& box)
{
    if (box.isEmpty())
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height());
    // Centres the disc in the box: in one of 30 by 20 the side is 20, and the disc is 17 wide,
    // starting 6.5 from the left. The inset of 1.5 keeps the outer half of the 2 wide ring inside
    // the box.
    const QRectF disc(box.left() + (box.width() - side) / 2 + 1.5, box.top() + (box.height() - side) / 2 + 1.5,
                      side - 3, side - 3);
    p->setPen(QPen(Qt::white, 2));
    p->setBrush(QColor(ChapterItemRenderer::CHECKMARK_COLOR));
    p->drawEllipse(disc);
    QPainterPath tick;
    tick.moveTo(disc.left() + disc.width() * 0.27, disc.top() + disc.height() * 0.52);
    tick.lineTo(disc.left() + disc.width() * 0.44, disc.top() + disc.height() * 0.69);
    tick.lineTo(disc.left() + disc.width() * 0.74, disc.top() + disc.height() * 0.33);
    // The stroke grows with the mark but never gets thinner than 2; a side of 20 gives 2.4.
    p->setPen(QPen(Qt::white, std::max(2.0, side * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawPath(tick);
    p->restore();
}
}  // namespace

const QString& ChapterItemRenderer::numberReference()
{
    static const QString reference = QStringLiteral("XX.");
    return reference;
}

// Shares the width out from left to right: the mark first, then the number column, and the title
// gets what remains. Each size is clamped at 0, so a row too narrow or too low yields empty
// rectangles, not negative ones.
ChapterItemRenderer::Parts ChapterItemRenderer::layout(const QFont& font, int rowWidth, int rowHeight,
                                                       const QString& title)
{
    const QFontMetrics fm(font);
    const int W = std::max(0, rowWidth - MARGIN_LEFT - MARGIN_RIGHT);
    const int H = std::max(0, rowHeight - MARGIN_TOP - MARGIN_BOTTOM);
    Parts parts;
    const int markW = std::max(0, std::min(W, CHECKMARK_SIZE));
    parts.checkmark = QRect(MARGIN_LEFT, MARGIN_TOP, markW, std::max(0, std::min(H, CHECKMARK_SIZE)));
    const int numberX = markW + HORIZ_GAP;
    // Measured on the fixed reference text and not on the row's own number, so the column is
    // equally wide in all rows of one font and width.
    const int columnW = std::max(0, std::min(W - numberX, fm.horizontalAdvance(numberReference())));
    parts.number = QRect(MARGIN_LEFT + numberX, MARGIN_TOP, columnW, std::max(0, std::min(H, fm.height())));
    const int titleX = numberX + columnW + HORIZ_GAP;
    const int titleW = std::max(W - titleX, 0);
    parts.title = QRect(MARGIN_LEFT + titleX, MARGIN_TOP, titleW,
                        std::max(0, std::min(H, titleHeight(fm, titleW, title))));
    return parts;
}

int ChapterItemRenderer::rowWidthOf(const QStyleOptionViewItem& option)
{
    // The list gives every row its full width.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

QSize ChapterItemRenderer::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics fm(option.font);
    const int width = rowWidthOf(option);
    const QString title = index.data(Qt::DisplayRole).toString();
    // The huge row height keeps layout from cutting the parts; only the title's width is used from
    // the result.
    const Parts parts = layout(option.font, width, INT_MAX / 2, title);
    // The tallest part sets the height, so a row with an empty title still has room for the mark
    // and the number.
    const int height = std::max({titleHeight(fm, parts.title.width(), title), CHECKMARK_SIZE, fm.height()});
    return QSize(width, height + MARGIN_TOP + MARGIN_BOTTOM);
}

void ChapterItemRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Only the index decides the fill: pressed, hovered, focused and selected rows look alike.
    painter->fillRect(option.rect, QColor(index.row() % 2 == 0 ? EVEN_FILL : ODD_FILL));
    const QString title = index.data(Qt::DisplayRole).toString();
    const Parts parts = layout(option.font, option.rect.width(), option.rect.height(), title);
    const QPoint origin = option.rect.topLeft();
    if (index.data(ChapterListModel::SelectedRole).toBool())
        drawCheckmark(painter, parts.checkmark.translated(origin));
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    // The number is cut at the column's width, so every title starts at the same x.
    const QRect number = parts.number.translated(origin);
    painter->setClipRect(number);
    painter->drawText(number, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(ChapterListModel::CnumRole).toString() + QLatin1Char('.'));
    // The title lies outside the number's column, so it would not show with the clip still on.
    painter->setClipping(false);
    painter->drawText(parts.title.translated(origin), WRAP, title);
    painter->restore();
}
