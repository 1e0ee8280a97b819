/*
 * Paints a checkable button as a rounded track with a knob, reading the checked, pressed and
 * enabled states afresh at each paint.
 */
#include "ToggleSwitch.h"

#include <QPainter>
#include <algorithm>

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
}

void ToggleSwitch::setOnColor(const QColor& color)
{
    _on = color;
    update();
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.5);
    // The inset leaves room for the 2-pixel outline, half of which falls outside the rectangle.
    const QRectF track = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double radius = track.height() / 2;
    p.setPen(QPen(QColor(0xFFFFFF), 2));
    p.setBrush(isChecked() ? _on : QColor(0x9A9A9A));
    p.drawRoundedRect(track, radius, radius);
    // A height of 50 gives a track of 46 and a knob of 38, with 4 pixels around it; tiny heights
    // stop at 0.
    const double knob = std::max(0.0, track.height() - 8);
    const double x = isChecked() ? track.right() - 4 - knob : track.left() + 4;
    p.setPen(Qt::NoPen);
    p.setBrush(isDown() ? QColor(0xE6E6E6) : QColor(0xFFFFFF));
    p.drawEllipse(QRectF(x, track.top() + 4, knob, knob));
}
