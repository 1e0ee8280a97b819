/*
 * Measures how far a point lies from a straight segment and how far along it the point has come,
 * and keeps the segment's state. A segment shorter than one unit is treated as a single point
 * throughout.
 */
#include "SwipeSegment.h"

#include "view/SwipeStateIdentity.h"

#include <cmath>

namespace {
double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}
double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}
double norm(const QPointF& a)
{
    return std::hypot(a.x(), a.y());
}
}

SwipeSegment::SwipeSegment(const SwipeTypeIdentity* identity, const QPointF& start, const QPointF& end)
    : _startPoint(start), _endPoint(end), _identity(identity), _state(SwipeStateIdentity::PENDING)
{
    // Too short to have a direction, so there is no way to travel and it is valid from the start.
    if (length() < 1)
        _state = SwipeStateIdentity::VALID;
}

double SwipeSegment::length() const
{
    return norm(_endPoint - _startPoint);
}

double SwipeSegment::distanceFrom(const QPointF& p) const
{
    const QPointF ab = _endPoint - _startPoint;
    const double len = norm(ab);
    if (len < 1)
        return 5 * norm(p - _startPoint);
    // Beyond the end, the end point itself is nearest, not the infinite line.
    if (dot(ab, p - _endPoint) > 0)
        return norm(p - _endPoint);
    if (dot(_startPoint - _endPoint, p - _startPoint) > 0)
        return norm(p - _startPoint);
    return std::abs(cross(ab, p - _startPoint)) / len;
}

double SwipeSegment::proportionAlong(const QPointF& p) const
{
    const QPointF ab = _endPoint - _startPoint;
    const double len = norm(ab);
    if (len < 1)
        return 1;
    // Not clamped: from (0,0) to (100,0), the point (50,20) gives 5000 / 10000 = 0.5, and points
    // outside the ends give values below 0 or above 1.
    return dot(ab, p - _startPoint) / (len * len);
}

void SwipeSegment::expire()
{
    _state = SwipeStateIdentity::EXPIRED;
}

void SwipeSegment::setValid()
{
    _state = SwipeStateIdentity::VALID;
}

bool SwipeSegment::valid() const
{
    return _state == SwipeStateIdentity::VALID;
}

bool SwipeSegment::pending() const
{
    return _state == SwipeStateIdentity::PENDING;
}
