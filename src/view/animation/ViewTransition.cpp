#include "view/animation/ViewTransition.h"

#include "view/animation/TransitionOverlay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>
#include <cmath>

using namespace TransitionGeometry;

namespace {

// A quad that is the snapshot moved without turning or mirroring: drawn as a plain blit.
bool uprightRect(const QPolygonF& q, QRectF* rect)
{
    if (q.size() < 4)
        return false;
    if (q[0].y() != q[1].y() || q[1].x() != q[2].x() || q[2].y() != q[3].y() || q[3].x() != q[0].x())
        return false;
    if (!(q[0].x() < q[1].x() && q[0].y() < q[3].y()))
        return false;
    *rect = QRectF(q[0], q[2]);
    return true;
}

}  // namespace

ViewTransition::ViewTransition(int defaultDuration, QObject* parent) : QObject(parent), _duration(defaultDuration) {}

ViewTransition::~ViewTransition()
{
    delete _overlay.data();
}

void ViewTransition::setDuration(int milliseconds)
{
    _duration = std::clamp(milliseconds, 0, 10000);
}

QImage ViewTransition::snapshot(QWidget* widget)
{
    if (!widget)
        return {};
    widget->ensurePolished();
    if (widget->layout())
        widget->layout()->activate();
    QCoreApplication::sendPostedEvents(widget, QEvent::LayoutRequest);
    return widget->grab().toImage();
}

QImage ViewTransition::prepare(const QImage& snapshot, bool* translucent)
{
    if (snapshot.isNull())
        return {};
    // Pixel coordinates throughout: the geometry maps the whole picture onto the area.
    QImage image = snapshot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) {
                opaque = false;
                break;
            }
    }
    if (opaque)  // the raster engine copies opaque pictures without blending
        return image.convertToFormat(QImage::Format_RGB32);
    *translucent = true;
    return image;
}

void ViewTransition::setSnapshots(const QImage& outgoing, const QImage& incoming)
{
    _translucent = false;
    _outgoing = prepare(outgoing, &_translucent);
    _incoming = prepare(incoming, &_translucent);
}

bool ViewTransition::start(QWidget* area, const QImage& outgoing, const QImage& incoming)
{
    if (_running)
        return false;
    setSnapshots(outgoing, incoming);
    _running = true;
    _progress = 0.0;
    if (!area || _duration == 0 || !hasEffect(!_outgoing.isNull(), !_incoming.isNull())) {
        // No effect to show: the change still ends, on a later turn of the event loop.
        QMetaObject::invokeMethod(this, &ViewTransition::complete, Qt::QueuedConnection);
        return true;
    }
    _overlay = new TransitionOverlay(this, area);
    _overlay->raise();
    _overlay->show();

    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(_duration);
    animation->setEasingCurve(easing());
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _progress = value.toReal();
        if (_overlay)
            _overlay->update();
    });
    connect(animation, &QVariantAnimation::finished, this, &ViewTransition::complete);
    _animation = animation;
    animation->start();
    return true;
}

void ViewTransition::complete()
{
    if (!_running)
        return;
    _running = false;
    _progress = 1.0;
    if (_animation)
        _animation->deleteLater();
    if (_overlay) {
        _overlay->hide();
        _overlay->deleteLater();
        _overlay = nullptr;
    }
    _outgoing = QImage();
    _incoming = QImage();
    emit finished();
}

void ViewTransition::renderFrame(QPainter& painter, const QSizeF& size, qreal progress) const
{
    const Frame f = frame(size, progress);
    const QRectF area(QPointF(0, 0), size);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);

    bool fill = f.backdrop || _translucent;
    for (const Layer& layer : f.layers)
        if ((layer.source == Source::Outgoing ? _outgoing : _incoming).isNull())
            fill = true;
    if (fill) {
        if (_backdrop.isNull())
            painter.fillRect(area, _background);
        else
            painter.drawImage(area, _backdrop);
    }

    const QTransform base = painter.worldTransform();
    for (const Layer& layer : f.layers) {
        const QImage& image = layer.source == Source::Outgoing ? _outgoing : _incoming;
        if (image.isNull() || layer.opacity <= 0.0 || isDegenerate(layer.quad))
            continue;
        painter.setOpacity(std::min<qreal>(layer.opacity, 1.0));
        QRectF target;
        if (uprightRect(layer.quad, &target)) {
            // Whole pixels keep a moving screen sharp and its copy a straight blit.
            target.moveTopLeft(QPointF(std::round(target.x()), std::round(target.y())));
            painter.setWorldTransform(base);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.drawImage(target, image);
            continue;
        }
        QTransform t;
        const QPolygonF source = rectQuad(QSizeF(image.size()));
        if (!QTransform::quadToQuad(source, layer.quad, t))
            continue;
        painter.setWorldTransform(t * base);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawImage(QPointF(0, 0), image);
    }
    painter.restore();
}
