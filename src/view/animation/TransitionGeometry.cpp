/*
 * Computes, for one progress value, which screens to draw, in what order and onto which four
 * points. Fade and slide use flat rectangles from rectQuad; page turn and card flip take the
 * rectangle's corners through rotateAbout and then project, which gives a perspective quad. The
 * page turn then judges by signed area whether its page is visible, the flip by angle which face
 * is. No state is kept between calls, so frames can be asked for in any order.
 */
#include "view/animation/TransitionGeometry.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace TransitionGeometry {

namespace {

QPolygonF quadOf(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    QPolygonF q;
    q.reserve(4);
    q << a << b << c << d;
    return q;
}

// A NaN or infinite progress counts as 0, the start of the change; std::clamp alone would let NaN
// through into the coordinates. Finite overshoot from an easing curve is cut off: 1.08 becomes 1.
qreal clamp01(qreal p)
{
    return std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : 0.0;
}

bool isDiagonal(Direction direction)
{
    return direction == Direction::UpLeft || direction == Direction::UpRight || direction == Direction::DownLeft
           || direction == Direction::DownRight;
}

}  // namespace

// The coordinate along the axis is returned unchanged, so the pivot's position along it has no
// effect. A point 100 right of the pivot turned +90 about Y gets z = -100, toward the viewer.
Point3 rotateAbout(const Point3& point, const Point3& pivot, Axis axis, qreal degrees)
{
    const double r = qDegreesToRadians(degrees);
    const double c = std::cos(r);
    const double s = std::sin(r);
    const double dx = point.x - pivot.x, dy = point.y - pivot.y, dz = point.z - pivot.z;
    if (axis == Axis::Y)
        return {pivot.x + dx * c + dz * s, point.y, pivot.z - dx * s + dz * c};
    return {point.x, pivot.y + dy * c - dz * s, pivot.z + dy * s + dz * c};
}

// Half the width over the tangent of half the angle: 400 pixels under 10 degrees give about 2286,
// under 45 degrees about 483. The smaller angle therefore gives the flatter perspective.
qreal focalLength(qreal width, qreal fieldOfView)
{
    return (width / 2.0) / std::tan(qDegreesToRadians(fieldOfView) / 2.0);
}

QPointF project(const Point3& point, const QPointF& centre, qreal focal)
{
    const double depth = focal + point.z;
    if (depth <= 1e-6)  // behind the eye: nothing sensible to draw
        return {qQNaN(), qQNaN()};
    // The scale is 1 at z = 0, so unturned points stay put; it grows for negative z and falls to
    // one half at z = focal.
    const double s = focal / depth;
    return {centre.x() + (point.x - centre.x()) * s, centre.y() + (point.y - centre.y()) * s};
}

// Shoelace sum, with the last corner joined back to the first. As y runs down, rectQuad's corner
// order counts positive: a 10 by 10 rectangle gives +100, its mirror image -100.
double signedArea(const QPolygonF& quad)
{
    double area2 = 0;
    for (int i = 0; i < quad.size(); ++i) {
        const QPointF& a = quad[i];
        const QPointF& b = quad[(i + 1) % quad.size()];
        area2 += a.x() * b.y() - b.x() * a.y();
    }
    return area2 / 2.0;
}

bool isDegenerate(const QPolygonF& quad)
{
    if (quad.size() < 4)
        return true;
    // project marks points behind the eye with NaN. They must be caught here, because a NaN area
    // compares false with 0.5 and would pass as drawable.
    for (const QPointF& c : quad)
        if (!std::isfinite(c.x()) || !std::isfinite(c.y()))
            return true;
    return std::abs(signedArea(quad)) < 0.5;
}

QPolygonF rectQuad(const QSizeF& size, const QPointF& offset)
{
    const qreal w = size.width(), h = size.height();
    return quadOf(offset, offset + QPointF(w, 0), offset + QPointF(w, h), offset + QPointF(0, h));
}

// ---- fade ------------------------------------------------------------------------------------

Frame fadeFrame(const QSizeF& size, qreal progress)
{
    const qreal p = clamp01(progress);
    Frame f;
    // The outgoing screen stays opaque beneath, so the mix never lets anything else show through.
    if (p < 1.0)
        f.layers.append({Source::Outgoing, rectQuad(size), 1.0});
    if (p > 0.0)
        f.layers.append({Source::Incoming, rectQuad(size), p});
    return f;
}

// ---- slide -----------------------------------------------------------------------------------

QPointF slideTravel(Direction direction, qreal width, qreal height, qreal containerY)
{
    const qreal W = width;
    const qreal V = height - containerY;
    switch (direction) {
    case Direction::Left:
        break;
    case Direction::Right:
        return {W, 0};
    case Direction::Up:
        return {0, -V};
    case Direction::Down:
        return {0, V};
    case Direction::UpLeft:
        return {-W, -V};
    case Direction::UpRight:
        return {W, -V};
    case Direction::DownLeft:
        return {-W, V};
    case Direction::DownRight:
        return {W, V};
    }
    return {-W, 0};
}

QPointF slideOutgoingOffset(Direction direction, SlideMode mode, const QSizeF& size, qreal progress)
{
    if (mode == SlideMode::Cover)
        return {0, 0};
    return clamp01(progress) * slideTravel(direction, size.width(), size.height());
}

// Starts one full travel behind its place and arrives at 0. Pushing left on a 400 wide area at
// progress 0.25, the incoming screen is at +300 and the outgoing one at -100, so their edges meet
// at 300.
QPointF slideIncomingOffset(Direction direction, SlideMode mode, const QSizeF& size, qreal progress)
{
    if (mode == SlideMode::Uncover)
        return {0, 0};
    return -(1.0 - clamp01(progress)) * slideTravel(direction, size.width(), size.height());
}

Frame slideFrame(const QSizeF& size, Direction direction, SlideMode mode, qreal progress)
{
    const Layer out{Source::Outgoing, rectQuad(size, slideOutgoingOffset(direction, mode, size, progress))};
    const Layer in{Source::Incoming, rectQuad(size, slideIncomingOffset(direction, mode, size, progress))};
    Frame f;
    // Later layers are painted over earlier ones, so the screen that leaves in an uncover must
    // come last.
    if (mode == SlideMode::Uncover)
        f.layers = {in, out};
    else
        f.layers = {out, in};
    // A diagonal push moves both screens off a corner of the area; every other slide keeps a
    // still screen or two edge-to-edge screens over the whole area.
    const qreal p = clamp01(progress);
    f.backdrop = mode == SlideMode::Push && isDiagonal(direction) && p > 0.0 && p < 1.0;
    return f;
}

// ---- page turn -------------------------------------------------------------------------------

PageTurnSetup pageTurnSetup(Direction direction, const QSizeF& size)
{
    const qreal w = size.width(), h = size.height();
    if (direction == Direction::Right)
        return {Axis::Y, {w, h / 2}, -1, -90, false};
    if (direction == Direction::Up)
        return {Axis::X, {w / 2, 0}, -1, -90, true};
    if (direction == Direction::Down)
        return {Axis::X, {w / 2, h}, +1, +90, true};
    return {Axis::Y, {0, h / 2}, +1, +90, false};  // left, the default
}

qreal pageTurnAngle(Direction direction, Tide tide, qreal progress)
{
    const qreal q = pageTurnSetup(direction, QSizeF(1, 1)).quarterTurn;
    const qreal p = clamp01(progress);
    return tide == Tide::In ? q * (1.0 - p) : q * p;
}

QPolygonF pageQuad(const QSizeF& size, Direction direction, qreal angle)
{
    const qreal w = size.width(), h = size.height();
    const PageTurnSetup s = pageTurnSetup(direction, size);
    const Point3 pivot{s.pivot.x(), s.pivot.y(), 0};
    const QPointF centre(w / 2, h / 2);
    const qreal f = focalLength(w, PAGE_TURN_FIELD_OF_VIEW);
    QPolygonF q;
    q.reserve(4);
    for (const QPointF& c : rectQuad(size))
        q << project(rotateAbout({c.x(), c.y(), 0}, pivot, s.axis, angle), centre, f);
    return q;
}

Frame pageTurnFrame(const QSizeF& size, Direction direction, Tide tide, qreal progress)
{
    const bool in = tide == Tide::In;
    const Source page = in ? Source::Incoming : Source::Outgoing;
    const Source flat = in ? Source::Outgoing : Source::Incoming;
    Frame f;
    f.layers.append({flat, rectQuad(size)});
    const QPolygonF quad = pageQuad(size, direction, pageTurnAngle(direction, tide, progress));
    // Seen from the middle of the area the page's back comes into view a few degrees before
    // edge-on, and then lies wholly beyond the pivot edge, outside the area: nothing to draw.
    if (!isDegenerate(quad) && signedArea(quad) > 0)
        f.layers.append({page, quad});
    return f;
}

// ---- card flip -------------------------------------------------------------------------------

bool flipIsVertical(Direction direction)
{
    return direction == Direction::Up || direction == Direction::Down;
}

qreal flipAngle(Direction direction, qreal progress)
{
    const int modifier = (direction == Direction::Right || direction == Direction::Up) ? -1 : +1;
    return modifier * 180.0 * clamp01(progress);
}

// The corners (w, 0) and (0, h) lie opposite each other about the centre, so one comes forward as
// far as the other goes back. For w = 400 turned 45 degrees about Y their z is -141.4 and +141.4,
// giving a push of 141.4.
qreal flipDepthOffset(const QSizeF& size, bool vertical, qreal angle)
{
    const qreal w = size.width(), h = size.height();
    const Point3 pivot{w / 2, h / 2, 0};
    const Axis axis = vertical ? Axis::X : Axis::Y;
    const double z1 = rotateAbout({w, 0, 0}, pivot, axis, angle).z;
    const double z2 = rotateAbout({0, h, 0}, pivot, axis, angle).z;
    return -std::min(z1, z2);
}

QPolygonF flipFaceQuad(const QSizeF& size, Direction direction, qreal angle, Source face)
{
    const qreal w = size.width(), h = size.height();
    const bool vertical = flipIsVertical(direction);
    const Axis axis = vertical ? Axis::X : Axis::Y;
    const Point3 pivot{w / 2, h / 2, 0};
    const QPointF centre(w / 2, h / 2);
    const qreal f = focalLength(w, FLIP_FIELD_OF_VIEW);
    const qreal depth = flipDepthOffset(size, vertical, angle);
    QPolygonF q;
    q.reserve(4);
    for (const QPointF& c : rectQuad(size)) {
        Point3 p{c.x(), c.y(), 0};
        // The back face is mounted mirrored across the turning axis.
        if (face == Source::Incoming) {
            // The half turn mirrors the face once more: the corner at x = 0 is mounted at w and
            // turned back to 0 at 180 degrees.
            if (vertical)
                p.y = h - p.y;
            else
                p.x = w - p.x;
        }
        Point3 r = rotateAbout(p, pivot, axis, angle);
        r.z += depth;
        q << project(r, centre, f);
    }
    return q;
}

Frame flipFrame(const QSizeF& size, Direction direction, qreal progress)
{
    const qreal angle = flipAngle(direction, progress);
    // The outgoing face shows up to and including edge-on; from the first angle past it only
    // the incoming face does (it lies exactly behind the outgoing one before that).
    const Source face = std::abs(angle) > 90.0 ? Source::Incoming : Source::Outgoing;
    Frame f;
    f.layers.append({face, flipFaceQuad(size, direction, angle, face)});
    // Exact comparison works because the clamped ends give exactly 0 and 180 degrees, where the
    // face fills the area.
    f.backdrop = angle != 0.0 && std::abs(angle) != 180.0;
    return f;
}

}  // namespace TransitionGeometry
