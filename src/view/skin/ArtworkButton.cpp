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
    p.setOpacity(faceOpacity());
    r->render(&p, QRectF(rect()));
}
