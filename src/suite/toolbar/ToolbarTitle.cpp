/*
 * Paints a one-line label centred on its parent, not on itself: paintEvent draws shownText inside
 * textRect, both worked out afresh from the current font and width.
 */
#include "ToolbarTitle.h"

#include <QPainter>
#include <algorithm>

ToolbarTitle::ToolbarTitle(QWidget* parent) : QLabel(parent) {}

QString ToolbarTitle::shownText() const
{
    const QFontMetrics fm(font());
    if (fm.horizontalAdvance(text()) <= width())
        return text();
    return fm.elidedText(text(), Qt::ElideRight, width());
}

QRect ToolbarTitle::textRect() const
{
    const QFontMetrics fm(font());
    // The cap keeps width() - w from going negative; std::clamp below needs an upper bound no less
    // than 0.
    const int w = std::min(width(), fm.horizontalAdvance(shownText()));
    // The bar's centre: the row's, whose margins hold the room this label is given.
    const int centre = parentWidget() ? parentWidget()->width() / 2 - x() : width() / 2;
    // With a parent 480 wide, x 100, width 200 and text 150, centre is 140 and 65 is clamped to
    // 50, flush right.
    const int left = std::clamp(centre - w / 2, 0, width() - w);
    const QRect room = contentsRect();
    return QRect(left, room.top() + (room.height() - fm.height()) / 2, w, fm.height());
}

// QLabel's own painting is not called, so the label's alignment setting has no effect here.
void ToolbarTitle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}
