#include "view/animation/ViewTransition.h"

#include "controller/IScreenData.h"
#include "view/SuiteView.h"
#include "view/ViewNavigator.h"
#include "view/animation/ProjectedImage.h"
#include "view/animation/TransitionOverlay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPaintEngine>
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
    // A face turned back to flat carries rounding noise far below a pixel.
    auto same = [](qreal a, qreal b) { return std::abs(a - b) < 1e-6; };
    if (!same(q[0].y(), q[1].y()) || !same(q[1].x(), q[2].x()) || !same(q[2].y(), q[3].y())
        || !same(q[3].x(), q[0].x()))
        return false;
    if (!(q[0].x() < q[1].x() && q[0].y() < q[3].y()))
        return false;
    *rect = QRectF(q[0], q[2]);
    return true;
}

// A screen drawn straight into the frame must give the pixels its picture gives: an opaque
// window background beneath everything it paints, so that nothing drawn before shows through.
bool drawableLive(const QWidget* screen)
{
    if (!screen || screen->width() <= 0 || screen->height() <= 0)
        return false;
    if (const auto* view = qobject_cast<const SuiteView*>(screen); view && view->plainColor().isValid())
        return false;  // one pixel of its colour is cheaper still
    return !screen->testAttribute(Qt::WA_TranslucentBackground) && !screen->testAttribute(Qt::WA_NoSystemBackground)
           && !screen->testAttribute(Qt::WA_OpaquePaintEvent) && screen->palette().brush(QPalette::Window).isOpaque();
}

// The largest rectangle, in whole pixels, that a turned page or card certainly covers: its two
// upright (or level) edges and the inner ends of the other two. Empty for any other quad.
QRect coveredRect(const QPolygonF& q, const QRectF& area)
{
    if (q.size() < 4)
        return {};
    auto same = [](qreal a, qreal b) { return std::abs(a - b) < 1e-3; };
    QRectF inner;
    if (same(q[0].x(), q[3].x()) && same(q[1].x(), q[2].x())) {
        inner = QRectF(QPointF(std::min(q[0].x(), q[1].x()), std::max(q[0].y(), q[1].y())),
                       QPointF(std::max(q[0].x(), q[1].x()), std::min(q[3].y(), q[2].y())));
    } else if (same(q[0].y(), q[1].y()) && same(q[3].y(), q[2].y())) {
        inner = QRectF(QPointF(std::max(q[0].x(), q[3].x()), std::min(q[0].y(), q[3].y())),
                       QPointF(std::min(q[1].x(), q[2].x()), std::max(q[0].y(), q[3].y())));
    } else {
        return {};
    }
    inner = inner.normalized() & area;
    const QPoint topLeft(int(std::ceil(inner.left())), int(std::ceil(inner.top())));
    const QPoint bottomRight(int(std::floor(inner.right())) - 1, int(std::floor(inner.bottom())) - 1);
    const QRect r(topLeft, bottomRight);
    return r.isValid() ? r : QRect();
}

// What is left of `rect` around `hole`: up to four rectangles.
QList<QRectF> around(const QRectF& rect, const QRect& hole)
{
    const QRectF h = QRectF(hole) & rect;
    if (h.isEmpty())
        return {rect};
    QList<QRectF> parts;
    auto add = [&](const QRectF& r) {
        if (!r.isEmpty())
            parts.append(r);
    };
    add(QRectF(QPointF(rect.left(), rect.top()), QPointF(rect.right(), h.top())));
    add(QRectF(QPointF(rect.left(), h.bottom()), QPointF(rect.right(), rect.bottom())));
    add(QRectF(QPointF(rect.left(), h.top()), QPointF(h.left(), h.bottom())));
    add(QRectF(QPointF(h.right(), h.top()), QPointF(rect.right(), h.bottom())));
    return parts;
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
    // Layouts of the children too: a screen shown just now has not had its turn to lay out.
    QList<QWidget*> laidOut{widget};
    laidOut += widget->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(laidOut)) {
        if (w->layout())
            w->layout()->activate();
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
    }
    // Painted straight into the picture the transition draws from: no pixmap to convert.
    const qreal dpr = widget->devicePixelRatioF();
    QImage image(widget->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage ViewTransition::picture(QWidget* widget)
{
    // A screen of one colour goes in as one pixel of it, which the frames draw over its whole
    // place: a moving change holds one full-window picture less (a turning one still makes
    // one, once, to smooth its edges from).
    const auto* screen = qobject_cast<const SuiteView*>(widget);
    const QColor plain = screen ? screen->plainColor() : QColor();
    if (!plain.isValid())
        return snapshot(widget);
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(plain);
    return pixel;
}

bool ViewTransition::play(ViewTransition* transition, QWidget* area, QWidget* outgoing, QWidget* incoming,
                          std::function<void()> done)
{
    if (!transition || transition->isRunning())
        return false;
    if (const auto* navigator = qobject_cast<const ViewNavigator*>(area))
        transition->setBackgroundColor(navigator->transitionBackground());
    else
        transition->setBackgroundColor(area ? area->palette().color(QPalette::Window) : QColor(Qt::black));
    // A screen that kept its place while the area's room changed is drawn where it stands.
    QRectF outgoingRect;
    if (outgoing && area && outgoing->parentWidget() == area && outgoing->geometry() != area->rect())
        outgoingRect = QRectF(outgoing->geometry());
    transition->setOutgoingRect(outgoingRect);
    QWidget* liveOut = transition->drawsLive(Source::Outgoing) && drawableLive(outgoing) ? outgoing : nullptr;
    QWidget* liveIn = transition->drawsLive(Source::Incoming) && drawableLive(incoming) ? incoming : nullptr;
    transition->setLiveScreens(liveOut, liveIn);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(transition, &ViewTransition::finished, transition, [connection, done = std::move(done)] {
        QObject::disconnect(*connection);
        if (done)
            done();
    });
    if (!transition->start(area, liveOut ? QImage() : picture(outgoing), liveIn ? QImage() : picture(incoming))) {
        QObject::disconnect(*connection);
        return false;
    }
    return true;
}

QImage ViewTransition::prepare(QImage image, bool* translucent)
{
    if (image.isNull())
        return {};
    // Converted at most once, and in place: a snapshot is already premultiplied.
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Pixel coordinates throughout: the geometry maps the whole picture onto the area.
    image.setDevicePixelRatio(1.0);
    if (image.format() == QImage::Format_RGB32)
        return image;
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) {
                opaque = false;
                break;
            }
    }
    // The raster engine copies opaque pictures without blending; the same pixels, read so.
    if (opaque && image.reinterpretAsFormat(QImage::Format_RGB32))
        return image;
    *translucent = true;
    return image;
}

void ViewTransition::setLiveScreens(QWidget* outgoing, QWidget* incoming)
{
    if (_running)
        return;
    _liveOutgoing = outgoing;
    _liveIncoming = incoming;
}

QWidget* ViewTransition::liveScreen(Source source) const
{
    return source == Source::Outgoing ? _liveOutgoing.data() : _liveIncoming.data();
}

void ViewTransition::setSnapshots(QImage outgoing, QImage incoming)
{
    _translucent = false;
    _outgoing = prepare(std::move(outgoing), &_translucent);
    _incoming = prepare(std::move(incoming), &_translucent);
}

bool ViewTransition::start(QWidget* area, QImage outgoing, QImage incoming)
{
    if (_running)
        return false;
    setSnapshots(std::move(outgoing), std::move(incoming));
    _running = true;
    _progress = 0.0;
    if (!area || _duration == 0
        || !hasEffect(!_outgoing.isNull() || _liveOutgoing, !_incoming.isNull() || _liveIncoming)) {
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
    _frame = QImage();
    _turnedPlain = QImage();
    _plainStrip = QImage();
    _liveOutgoing = nullptr;
    _liveIncoming = nullptr;
    emit finished();
}

void ViewTransition::renderFrame(QPainter& painter, const QSizeF& size, qreal progress) const
{
    Frame f = frame(size, progress);
    const QRectF area(QPointF(0, 0), size);

    bool fill = f.backdrop || _translucent;
    if (!_outgoingRect.isEmpty() && _outgoingRect != area) {
        // The geometry puts the outgoing picture over the whole area: it goes to its own place,
        // moved as far as the geometry moves it (a turned one is fitted to its place).
        const QTransform place = QTransform::fromTranslate(_outgoingRect.x(), _outgoingRect.y())
                                     .scale(_outgoingRect.width() / size.width(),
                                            _outgoingRect.height() / size.height());
        for (Layer& layer : f.layers) {
            if (layer.source != Source::Outgoing)
                continue;
            QRectF moved;
            if (uprightRect(layer.quad, &moved))
                layer.quad = rectQuad(_outgoingRect.size(), _outgoingRect.topLeft() + moved.topLeft());
            else
                layer.quad = place.map(layer.quad);
        }
        if (!_outgoingRect.contains(area))
            fill = true;
    }
    bool projected = false;
    QRectF ignored;
    for (const Layer& layer : f.layers) {
        if ((layer.source == Source::Outgoing ? _outgoing : _incoming).isNull() && !liveScreen(layer.source))
            fill = true;
        else if (!uprightRect(layer.quad, &ignored))
            projected = true;
    }
    // A frame that starts with a turned layer has nothing beneath it to cover its corners.
    if (projected && !f.layers.isEmpty() && !uprightRect(f.layers.front().quad, &ignored))
        fill = true;

    // Moved screens go out as plain blits. Turned ones are sampled by our own code: straight
    // into the painter's picture when it paints on one (a widget's backing store, an image)
    // without turning, otherwise into a frame of device pixels that then goes out as one blit.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    QImage* pixels = nullptr;
    QTransform toPixels;
    QRect pixelClip;
    QPainter framePainter;
    if (projected)
        pixels = directTarget(painter, area, &toPixels, &pixelClip);
    if (projected && !pixels) {
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QSize frameSize(qMax(1, qRound(size.width() * dpr)), qMax(1, qRound(size.height() * dpr)));
        if (_frame.size() != frameSize || _frame.devicePixelRatio() != dpr) {
            // Opaque, so that it goes out as a copy, not a blend.
            _frame = QImage(frameSize, QImage::Format_RGB32);
            _frame.setDevicePixelRatio(dpr);
        }
        framePainter.begin(&_frame);
        pixels = &_frame;
        toPixels = QTransform::fromScale(dpr, dpr);
        pixelClip = _frame.rect();
    }
    QPainter& out = framePainter.isActive() ? framePainter : painter;

    // What an opaque turned page or card on top certainly covers is not drawn beneath it: the
    // whole pixels inside its upright (or level) edges, for a painter that is moved or scaled
    // but not turned.
    QRect hidden;
    const QTransform device = out.deviceTransform();
    if (!f.layers.isEmpty() && !_translucent && device.type() <= QTransform::TxScale && device.m11() > 0
        && device.m22() > 0) {
        const Layer& topLayer = f.layers.back();
        if (topLayer.opacity >= 1.0 && !(topLayer.source == Source::Outgoing ? _outgoing : _incoming).isNull())
            hidden = coveredRect(topLayer.quad, area);
    }
    if (fill) {
        for (const QRectF& part : around(area, hidden)) {
            if (_backdrop.isNull())
                out.fillRect(part, _background);
            else
                out.drawImage(part, _backdrop,
                              QRectF(part.topLeft() * (_backdrop.width() / area.width()),
                                     part.size() * (_backdrop.width() / area.width())));
        }
    }
    for (qsizetype i = 0; i < f.layers.size(); ++i) {
        const Layer& layer = f.layers[i];
        const QImage& image = layer.source == Source::Outgoing ? _outgoing : _incoming;
        QWidget* live = image.isNull() ? liveScreen(layer.source) : nullptr;
        if ((image.isNull() && !live) || layer.opacity <= 0.0 || isDegenerate(layer.quad))
            continue;
        QRectF rect;
        if (uprightRect(layer.quad, &rect)) {
            // Whole pixels keep a moving screen sharp and its copy a straight blit.
            rect.moveTopLeft(QPointF(std::round(rect.x()), std::round(rect.y())));
            out.setOpacity(std::min<qreal>(layer.opacity, 1.0));
            const bool beneath = i + 1 < f.layers.size();
            if (live) {
                drawLive(out, live, rect, beneath ? around(rect, hidden) : QList<QRectF>{rect});
                out.setOpacity(1.0);
                continue;
            }
            const qreal sx = image.width() / rect.width(), sy = image.height() / rect.height();
            for (const QRectF& part : beneath ? around(rect, hidden) : QList<QRectF>{rect}) {
                if (image.size() == QSize(1, 1) && rect.width() > 1) {
                    drawPlain(out, part, image);
                    continue;
                }
                out.drawImage(part, image,
                              QRectF((part.x() - rect.x()) * sx, (part.y() - rect.y()) * sy, part.width() * sx,
                                     part.height() * sy));
            }
            out.setOpacity(1.0);
            continue;
        }
        if (live)
            continue;  // only a flat screen is drawn live
        // A plain screen's pixel turns as its whole picture would: its edges are smoothed from
        // the picture's own, so it is drawn from one as large (made once for the change).
        const QImage* turned = &image;
        if (image.size() == QSize(1, 1)) {
            const QSizeF place = layer.source == Source::Outgoing && !_outgoingRect.isEmpty() ? _outgoingRect.size()
                                                                                              : size;
            const QSize pixelSize = toPixels.mapRect(QRectF(QPointF(), place)).size().toSize();
            if (_turnedPlain.size() != pixelSize || _turnedPlain.pixel(0, 0) != image.pixel(0, 0)) {
                _turnedPlain = QImage(pixelSize, image.format());
                _turnedPlain.fill(image.pixel(0, 0));
            }
            turned = &_turnedPlain;
        }
        if (ProjectedImage::draw(*pixels, *turned, toPixels.map(layer.quad), layer.opacity, pixelClip))
            continue;
        // Not convex (a face seen nearly edge-on): leave it to the painter.
        QTransform t;
        if (QTransform::quadToQuad(rectQuad(QSizeF(turned->size())), layer.quad, t)) {
            out.save();
            out.setRenderHint(QPainter::SmoothPixmapTransform, true);
            out.setWorldTransform(t, true);
            out.drawImage(QPointF(0, 0), *turned);
            out.restore();
        }
    }
    if (framePainter.isActive()) {
        framePainter.end();
        painter.drawImage(area, _frame);
    }
    painter.restore();
}

void ViewTransition::drawLive(QPainter& out, QWidget* screen, const QRectF& place, const QList<QRectF>& parts) const
{
    if (screen->width() <= 0 || screen->height() <= 0)
        return;
    // Only the parts asked for: beneath a turning page, what it does not certainly cover.
    const qreal sx = place.width() / screen->width(), sy = place.height() / screen->height();
    QRegion source;
    for (const QRectF& part : parts)
        source += QRectF((part.x() - place.x()) / sx, (part.y() - place.y()) / sy, part.width() / sx,
                         part.height() / sy)
                      .toAlignedRect();
    if (source.isEmpty())
        return;
    out.save();
    out.translate(place.topLeft());
    out.scale(sx, sy);
    // The region's top left lands on the target offset: the same point, in the screen's terms.
    screen->render(&out, source.boundingRect().topLeft(), source,
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    out.restore();
}

void ViewTransition::drawPlain(QPainter& out, const QRectF& part, const QImage& pixel) const
{
    // Stretched, one pixel would blend through the painter's scaling path: slower, and a level
    // apart from the full picture's. Unstretched strips of it blend exactly as that picture.
    constexpr int ROWS = 16;
    const int width = int(std::ceil(part.width()));
    if (_plainStrip.width() < width || _plainStrip.format() != pixel.format()
        || _plainStrip.pixel(0, 0) != pixel.pixel(0, 0)) {
        _plainStrip = QImage(std::max(width, _plainStrip.width()), ROWS, pixel.format());
        _plainStrip.fill(pixel.pixel(0, 0));
    }
    for (qreal y = part.top(); y < part.bottom(); y += ROWS) {
        const qreal rows = std::min<qreal>(ROWS, part.bottom() - y);
        out.drawImage(QRectF(part.left(), y, part.width(), rows), _plainStrip, QRectF(0, 0, part.width(), rows));
    }
}

QImage* ViewTransition::directTarget(QPainter& painter, const QRectF& area, QTransform* toPixels, QRect* clip)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || !image->isDetached())
        return nullptr;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return nullptr;
    // Only where the painter may write: the area, its own clip and the system's (the part of
    // the window being repainted), each one rectangle here.
    QRect r = t.mapRect(area).toAlignedRect() & image->rect();
    const QRegion system = engine->systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() != 1)
            return nullptr;
        r &= system.boundingRect();
    }
    if (painter.hasClipping()) {
        const QRegion own = painter.clipRegion();
        if (own.rectCount() != 1)
            return nullptr;
        r &= t.mapRect(QRectF(own.boundingRect())).toAlignedRect();
    }
    *toPixels = t;
    *clip = r;
    return image;
}
