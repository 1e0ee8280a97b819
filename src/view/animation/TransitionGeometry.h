#pragma once
#include "view/animation/AnimationVocabulary.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

// Where the two screens of a screen change stand at a given progress: pure functions of the
// area's size, the transition's parameters and the progress, so that every transition can be
// checked without a window. Coordinates are pixels of the area, x right, y down and z away
// from the viewer; angles are degrees, positive by the right-hand rule about the positive axis.
//
// `progress` is the animated value after easing: 0 at the start of a change, 1 at its end.
// Angles and offsets are linear in it.
namespace TransitionGeometry {

using AnimationVocabulary::Direction;
using AnimationVocabulary::SlideMode;
using AnimationVocabulary::Tide;

enum class Source { Outgoing, Incoming };

// One snapshot drawn into the area: its top-left, top-right, bottom-right and bottom-left
// corners land on the four points of `quad`, in that order (a mirrored face has them crossed).
struct Layer {
    Source source;
    QPolygonF quad;
    qreal opacity = 1.0;
};

// What one frame shows, back to front. `backdrop` is set when the layers leave part of the
// area uncovered, which must then be filled first.
struct Frame {
    QList<Layer> layers;
    bool backdrop = false;
};

enum class Axis { X, Y };

struct Point3 {
    double x = 0, y = 0, z = 0;
};

inline constexpr qreal PAGE_TURN_FIELD_OF_VIEW = 10.0;
inline constexpr qreal FLIP_FIELD_OF_VIEW = 45.0;

// Turns `point` by `degrees` about the line through `pivot` parallel to `axis`.
Point3 rotateAbout(const Point3& point, const Point3& pivot, Axis axis, qreal degrees);
// Focal length in pixels of a view `width` wide seen under `fieldOfView` degrees.
qreal focalLength(qreal width, qreal fieldOfView);
// Perspective projection onto the screen plane z = 0 about `centre`.
QPointF project(const Point3& point, const QPointF& centre, qreal focal);
// A quad too thin to draw (a face seen edge-on), or one with a point that is not finite.
bool isDegenerate(const QPolygonF& quad);
// The signed area of a quad; positive while it keeps the corners' on-screen order
// (seen from the front), negative for a face seen from behind.
double signedArea(const QPolygonF& quad);
// The area's rectangle moved by `offset`, as a quad.
QPolygonF rectQuad(const QSizeF& size, const QPointF& offset = {});

// Cross-fade: the incoming screen over the still outgoing one, with its opacity rising.
Frame fadeFrame(const QSizeF& size, qreal progress);

// Slide: the travel of a moving screen, (dx, dy); V = height - containerY.
QPointF slideTravel(Direction direction, qreal width, qreal height, qreal containerY = 0);
// Offsets of the two screens from their places, and the frame.
QPointF slideOutgoingOffset(Direction direction, SlideMode mode, const QSizeF& size, qreal progress);
QPointF slideIncomingOffset(Direction direction, SlideMode mode, const QSizeF& size, qreal progress);
Frame slideFrame(const QSizeF& size, Direction direction, SlideMode mode, qreal progress);

// Page turn: the page hinges on the edge the direction names and swings out toward the viewer.
struct PageTurnSetup {
    Axis axis;
    QPointF pivot;
    int directionModifier;  // +1 for left and down, -1 for right and up
    qreal quarterTurn;      // directionModifier * 90
    bool vertical;
};
// Directions other than the four edges hinge on the left one.
PageTurnSetup pageTurnSetup(Direction direction, const QSizeF& size);
// The page's angle: tide out runs 0 -> q, tide in q -> 0.
qreal pageTurnAngle(Direction direction, Tide tide, qreal progress);
QPolygonF pageQuad(const QSizeF& size, Direction direction, qreal angle);
Frame pageTurnFrame(const QSizeF& size, Direction direction, Tide tide, qreal progress);

// Card flip: both faces turn half a turn about the centre line; the incoming face is mounted
// mirrored behind the outgoing one and reads normally at the end.
bool flipIsVertical(Direction direction);
qreal flipAngle(Direction direction, qreal progress);
// How far the card is pushed away so that its nearer edge stays in the screen plane.
qreal flipDepthOffset(const QSizeF& size, bool vertical, qreal angle);
QPolygonF flipFaceQuad(const QSizeF& size, Direction direction, qreal angle, Source face);
Frame flipFrame(const QSizeF& size, Direction direction, qreal progress);

}  // namespace TransitionGeometry
