/*
 * Decides which of eight directions, or a tap, a touch follows. touchDown lays out one candidate
 * segment per gesture from the pressed point, touchMove adds up the deltas and expires or confirms
 * candidates, and touchUp picks the nearest confirmed one. Each touch must start with touchDown,
 * which resets the candidates, the start time and the position.
 */
#include "SwipeRecognizer.h"

#include "view/SwipeClock.h"
#include "view/SwipeTypeIdentity.h"

#include <QWidget>
#include <algorithm>

namespace {
// sin and cos of 22.5 degrees: the allowance opens from 75 to the cone of a 45-degree sector.
constexpr double SIN_22_5 = 0.38268343236509;
constexpr double COS_22_5 = 0.923879532511287;
}

SwipeRecognizer::SwipeRecognizer(const SwipeClock* clock) : _clock(clock)
{
    if (!_clock) {
        _ownClock = std::make_unique<MonotonicSwipeClock>();
        _clock = _ownClock.get();
    }
}

SwipeRecognizer::~SwipeRecognizer() = default;

QRectF SwipeRecognizer::referenceFrame(const QWidget* screen)
{
    if (!screen)
        return {};
    const QWidget* window = screen->window();
    if (window && window != screen && window->width() > 0) {
        // Both sides of the window are scaled by the width ratio: a screen 800 wide in a 1000 by
        // 600 window gets a frame of 800 by 480.
        const double k = double(screen->width()) / window->width();
        const QRectF r = window->rect();
        return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
    }
    return QRectF(screen->rect());
}

void SwipeRecognizer::touchDown(const QPointF& p, const QWidget* screen)
{
    touchDown(p, referenceFrame(screen));
}

void SwipeRecognizer::touchDown(const QPointF& p, const QRectF& frame)
{
    const double L = 1.5 * (frame.width() > frame.height() ? frame.width() : frame.height());
    // Makes the diagonals as long as the straight segments: for L = 1500, D is about 1061 on each
    // axis, again about 1500 in length.
    const double D = 0.7071 * L;
    _swipes.clear();
    if (L > 0) {
        _swipes << SwipeSegment(SwipeTypeIdentity::UP, p, p + QPointF(0, -L))
                << SwipeSegment(SwipeTypeIdentity::DOWN, p, p + QPointF(0, L))
                << SwipeSegment(SwipeTypeIdentity::LEFT, p, p + QPointF(-L, 0))
                << SwipeSegment(SwipeTypeIdentity::RIGHT, p, p + QPointF(L, 0))
                << SwipeSegment(SwipeTypeIdentity::UP_LEFT, p, p + QPointF(-D, -D))
                << SwipeSegment(SwipeTypeIdentity::UP_RIGHT, p, p + QPointF(D, -D))
                << SwipeSegment(SwipeTypeIdentity::DOWN_LEFT, p, p + QPointF(-D, D))
                << SwipeSegment(SwipeTypeIdentity::DOWN_RIGHT, p, p + QPointF(D, D));
    }
    // A screen of no size has no swipe candidates (they would all be points); a tap still counts.
    _swipes << SwipeSegment(SwipeTypeIdentity::TAP, p, p);
    _startTime = _clock->nowMs();
    if (L > 0)
        _thresholdLimit = 500 / (L * 10);
    _thresholdTime = 1000;
    _endTime = 2000;
    _absoluteLocation = p;
}

void SwipeRecognizer::touchMove(const QPointF& delta)
{
    const double t = double(_clock->nowMs() - _startTime);
    _absoluteLocation += delta;
    const bool late = t > _thresholdTime;
    if (late && t > _endTime) {
        for (SwipeSegment& s : _swipes)
            s.expire();
        return;
    }
    const double base = _distanceLimit / 2;
    for (SwipeSegment& s : _swipes) {
        const double d = s.distanceFrom(_absoluteLocation);
        const double length = s.length();
        double pr = 0;
        double allowance = base;
        if (length > 0) {
            pr = s.proportionAlong(_absoluteLocation);
            const double clamped = std::clamp(pr, 0.0, 1.0);
            // The corridor widens with progress. With a base of 75 and a length of 1500 it allows
            // 75 at the start, about 345 halfway and about 615 at the end; clamping keeps it from
            // changing beyond either end.
            allowance = base + ((SIN_22_5 * length - base) / COS_22_5) * clamped;
        }
        if (s.valid()) {
            if (d > allowance)
                s.expire();
        } else if (s.pending()) {
            // A candidate has 1000 ms to be confirmed; once valid it escapes this test and may run
            // until 2000 ms. The tap has no length and is confirmed by the first move within its
            // allowance.
            if (late || d > allowance)
                s.expire();
            else if ((length > 0 && pr > _thresholdLimit) || length == 0)
                s.setValid();
        }
    }
}

const SwipeTypeIdentity* SwipeRecognizer::touchUp(const QPointF& delta)
{
    const double t = double(_clock->nowMs() - _startTime);
    _absoluteLocation += delta;
    if (t > _endTime)
        return SwipeTypeIdentity::NONE;
    double best = 99999999;
    const SwipeTypeIdentity* result = SwipeTypeIdentity::NONE;
    for (const SwipeSegment& s : _swipes) {
        // The final delta moves the point but confirms nothing: only candidates that are already
        // valid compete.
        if (!s.valid())
            continue;
        const double d = s.distanceFrom(_absoluteLocation);
        const double pr = s.proportionAlong(_absoluteLocation);
        // The strict comparison keeps the earlier candidate in the list when two are equally near.
        if (pr > _thresholdLimit && d < best) {
            result = s.identity();
            best = d;
        }
    }
    return result;
}
