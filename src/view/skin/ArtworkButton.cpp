#include "ArtworkButton.h"

#include "view/UILayout.h"
#include "view/skin/Artwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

ArtworkButton::ArtworkButton(const QString& name, QWidget* parent) : QAbstractButton(parent), _name(name)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    QSvgRenderer* r = Artwork::renderer(_name);
    UILayout::setExactGeometry(this, QRectF(QPointF(0, 0), r->isValid() ? r->viewBoxF().size() : QSizeF()));
}

void ArtworkButton::release()
{
    _released = true;
    setDown(false);
    update();
}

void ArtworkButton::mousePressEvent(QMouseEvent* event)
{
    _released = false;
    QAbstractButton::mousePressEvent(event);
}

void ArtworkButton::mouseMoveEvent(QMouseEvent* event)
{
    // A released press no longer follows the pointer back onto the button. The release that
    // ends it finds the button up and clicks nothing.
    if (_released) {
        event->ignore();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

void ArtworkButton::paintEvent(QPaintEvent*)
{
    QSvgRenderer* r = Artwork::renderer(_name);
    if (!r->isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isDown()) {
        r->render(&p, QRectF(rect()));
        return;
    }
    // The picture is dimmed as one: drawn whole first, then laid over at the held opacity,
    // so that its overlapping parts do not show through each other.
    const qreal dpr = devicePixelRatioF();
    QImage face((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(dpr);
    face.fill(Qt::transparent);
    {
        QPainter fp(&face);
        fp.setRenderHint(QPainter::Antialiasing);
        r->render(&fp, QRectF(rect()));
    }
    p.setOpacity(HELD_OPACITY);
    p.drawImage(QPointF(0, 0), face);
}
