#pragma once
#include "view/SwipeSegment.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <memory>

class QWidget;
class SwipeClock;
class SwipeTypeIdentity;

// Classifies one touch (press, moves, release) as a tap, one of eight swipes, or nothing,
// by racing straight candidates (the swipes and the tap) from the press point against the finger's path.
// One recognizer serves every touch of its screen.
class SwipeRecognizer {
public:
    // Without a clock the recognizer uses a monotonic one; a given clock must outlive it.
    explicit SwipeRecognizer(const SwipeClock* clock = nullptr);
    ~SwipeRecognizer();

    // The frame is the window's rectangle scaled to the screen's width when the screen is
    // in a window, else the screen's own rectangle.
    void touchDown(const QPointF& p, const QWidget* screen);
    void touchDown(const QPointF& p, const QRectF& frame);
    void touchMove(const QPointF& delta);
    const SwipeTypeIdentity* touchUp(const QPointF& delta);

    static QRectF referenceFrame(const QWidget* screen);

    double thresholdLimit() const { return _thresholdLimit; }
    const QList<SwipeSegment>& swipes() const { return _swipes; }

private:
    const SwipeClock* _clock;
    std::unique_ptr<SwipeClock> _ownClock;
    QList<SwipeSegment> _swipes;
    qint64 _startTime = 0;
    double _thresholdTime = 1000;
    double _endTime = 2000;
    double _distanceLimit = 150;
    double _thresholdLimit = 0.1;
    QPointF _absoluteLocation;
};
