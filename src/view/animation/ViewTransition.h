#pragma once
#include "view/animation/TransitionGeometry.h"

#include <QColor>
#include <QEasingCurve>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>

class QPainter;
class QVariantAnimation;
class QWidget;
class TransitionOverlay;

// Base of the screen-change transitions. A transition runs on snapshots of the outgoing and
// the incoming screen (or draws a screen it shows flat from the screen itself), painted on an
// overlay over the navigator's area while the live screens underneath already stand as they
// will after the change; the overlay takes every pointer event until the change ends. One
// object serves one change.
//
// The end always arrives later through the event loop, never inside start(): the overlay is
// gone by the time finished() is emitted, so a listener may start the next change at once.
class ViewTransition : public QObject {
    Q_OBJECT
public:
    ~ViewTransition() override;

    int duration() const { return _duration; }
    void setDuration(int milliseconds);  // clamped to [0, 10000]
    // One curve for every transition, so that all screen changes feel alike.
    static QEasingCurve easing() { return QEasingCurve(QEasingCurve::InOutSine); }

    // What shows where no screen covers the area (around a turning card, under a translucent
    // or missing snapshot): give it the edition's background colour. A backdrop picture, when
    // given, is painted instead of the colour.
    void setBackgroundColor(const QColor& color) { _background = color; }
    QColor backgroundColor() const { return _background; }
    void setBackdrop(const QImage& backdrop) { _backdrop = backdrop; }

    // Starts the change over `area` with the two snapshots (either may be null: a missing
    // screen). Returns false, doing nothing, while a change of this object is running.
    bool start(QWidget* area, QImage outgoing, QImage incoming);
    bool isRunning() const { return _running; }
    // The eased progress of the running change, 0 before the first frame.
    qreal progress() const { return _progress; }

    // The snapshots that renderFrame() draws; start() sets them as well. Pictures handed over
    // (moved) are used as they are, converted at most once and in place. A picture of one pixel
    // stands for a screen of that colour, drawn over the whole of its place.
    void setSnapshots(QImage outgoing, QImage incoming);
    // Where the outgoing picture lies in the area (0, 0, size): empty for the whole area. A
    // screen that kept its place in the window while the area's room changed lies elsewhere.
    void setOutgoingRect(const QRectF& rect) { _outgoingRect = rect; }
    QRectF outgoingRect() const { return _outgoingRect; }
    // A screen that this transition shows flat, whole and unmoved on one side (the page a
    // turning page uncovers or covers) can be drawn from its widget in each frame in place of a
    // picture: the change then holds one full picture less. play() asks; the widget must stay
    // where it stands until the change ends.
    virtual bool drawsLive(TransitionGeometry::Source) const { return false; }
    void setLiveScreens(QWidget* outgoing, QWidget* incoming);
    // Whether the effect can be shown with these screens; without it the change still ends.
    virtual bool hasEffect(bool hasOutgoing, bool hasIncoming) const = 0;
    virtual TransitionGeometry::Frame frame(const QSizeF& size, qreal progress) const = 0;
    // Paints the frame at `progress` into (0, 0, size) of the painter, clipped to it.
    void renderFrame(QPainter& painter, const QSizeF& size, qreal progress) const;

    // A picture of `widget` as it is laid out now, for start().
    static QImage snapshot(QWidget* widget);
    // What play() starts with: the snapshot, or for a screen of one colour (SuiteView::
    // plainColor) a single pixel of it, which every transition draws as the whole screen.
    static QImage picture(QWidget* widget);

    // Plays `transition` over `area` from the outgoing to the incoming screen (either may be
    // null), taking their pictures now, and calls `done` once when it has ended, on a later
    // turn of the event loop. The background is what a navigator as the area tells
    // (ViewNavigator::transitionBackground), else the area's window colour. False, calling
    // nothing, when there is no transition or it is running already. Fits
    // ViewNavigator::setTransitionRunner.
    static bool play(ViewTransition* transition, QWidget* area, QWidget* outgoing, QWidget* incoming,
                     std::function<void()> done);

signals:
    void finished();

protected:
    explicit ViewTransition(int defaultDuration, QObject* parent = nullptr);

private:
    void complete();
    void drawPlain(QPainter& out, const QRectF& part, const QImage& pixel) const;
    static QImage* directTarget(QPainter& painter, const QRectF& area, QTransform* toPixels, QRect* clip);
    static QImage prepare(QImage snapshot, bool* translucent);
    QWidget* liveScreen(TransitionGeometry::Source source) const;
    void drawLive(QPainter& out, QWidget* screen, const QRectF& place, const QList<QRectF>& parts) const;

    int _duration;
    QColor _background = Qt::black;
    QImage _backdrop;
    QImage _outgoing, _incoming;
    QPointer<QWidget> _liveOutgoing, _liveIncoming;
    QRectF _outgoingRect;
    mutable QImage _frame;        // frame buffer of the turning transitions
    mutable QImage _turnedPlain;  // a one-pixel screen at full size, for a turning transition
    mutable QImage _plainStrip;   // rows of a one-pixel screen, for a moving one
    bool _translucent = false;
    bool _running = false;
    qreal _progress = 0.0;
    QPointer<TransitionOverlay> _overlay;
    QPointer<QVariantAnimation> _animation;
};
