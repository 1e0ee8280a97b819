/*
 * Pairs a gesture's identity with its line and its state, so that candidates can be measured
 * against one point and dropped or confirmed singly.
 */
#pragma once
#include <QPointF>

class SwipeTypeIdentity;
class SwipeStateIdentity;

// One candidate gesture of a touch: a straight segment from the press point.
class SwipeSegment {
public:
    SwipeSegment(const SwipeTypeIdentity* identity, const QPointF& start, const QPointF& end);

    double distanceFrom(const QPointF& p) const;
    double proportionAlong(const QPointF& p) const;
    double length() const;

    void expire();
    void setValid();
    bool valid() const;
    bool pending() const;
    const SwipeStateIdentity* state() const { return _state; }
    const SwipeTypeIdentity* identity() const { return _identity; }

private:
    QPointF _startPoint;
    QPointF _endPoint;
    // Both identities are bare pointers that the segment never deletes.
    const SwipeTypeIdentity* _identity;
    const SwipeStateIdentity* _state;
};
