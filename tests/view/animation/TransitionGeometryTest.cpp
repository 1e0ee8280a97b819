#include "view/animation/TransitionGeometry.h"

#include <QtMath>
#include <gtest/gtest.h>

using namespace TransitionGeometry;

namespace {

const QSizeF SIZE(480, 800);
constexpr double EPS = 1e-6;

void expectPoint(const QPointF& actual, const QPointF& expected, double eps = EPS)
{
    EXPECT_NEAR(actual.x(), expected.x(), eps);
    EXPECT_NEAR(actual.y(), expected.y(), eps);
}

void expectQuad(const QPolygonF& actual, const QPolygonF& expected, double eps = EPS)
{
    ASSERT_EQ(actual.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectPoint(actual[i], expected[i], eps);
    }
}

double edgeLength(const QPolygonF& q, int a, int b)
{
    return std::hypot(q[b].x() - q[a].x(), q[b].y() - q[a].y());
}

// The tables below give directions, modes and tides by name, as the animation table does; a
// name that is none of them leaves the transitions' default, as the drivers read names.
Direction direction(const char* name)
{
    return AnimationVocabulary::direction(name).value_or(Direction::Left);
}
SlideMode mode(const char* name)
{
    return AnimationVocabulary::slideMode(name).value_or(SlideMode::Push);
}
Tide tide(const char* name)
{
    return AnimationVocabulary::tide(name).value_or(Tide::Out);
}
QPointF slideTravel(const char* d, qreal width, qreal height, qreal containerY = 0)
{
    return TransitionGeometry::slideTravel(direction(d), width, height, containerY);
}
Frame slideFrame(const QSizeF& size, const char* d, const char* m, qreal p)
{
    return TransitionGeometry::slideFrame(size, direction(d), mode(m), p);
}
PageTurnSetup pageTurnSetup(const char* d, const QSizeF& size)
{
    return TransitionGeometry::pageTurnSetup(direction(d), size);
}
qreal pageTurnAngle(const char* d, const char* t, qreal p)
{
    return TransitionGeometry::pageTurnAngle(direction(d), tide(t), p);
}
QPolygonF pageQuad(const QSizeF& size, const char* d, qreal angle)
{
    return TransitionGeometry::pageQuad(size, direction(d), angle);
}
Frame pageTurnFrame(const QSizeF& size, const char* d, const char* t, qreal p)
{
    return TransitionGeometry::pageTurnFrame(size, direction(d), tide(t), p);
}
bool flipIsVertical(const char* d)
{
    return TransitionGeometry::flipIsVertical(direction(d));
}
qreal flipAngle(const char* d, qreal p)
{
    return TransitionGeometry::flipAngle(direction(d), p);
}
QPolygonF flipFaceQuad(const QSizeF& size, const char* d, qreal angle, Source face)
{
    return TransitionGeometry::flipFaceQuad(size, direction(d), angle, face);
}
Frame flipFrame(const QSizeF& size, const char* d, qreal p)
{
    return TransitionGeometry::flipFrame(size, direction(d), p);
}

}  // namespace

TEST(TransitionGeometry, RotationSignsBringTheNamedSideTowardTheViewer)
{
    // z points away from the viewer: toward the viewer is negative z.
    const Point3 pivot{100, 100, 0};
    EXPECT_LT(rotateAbout({200, 100, 0}, pivot, Axis::Y, 30).z, 0);  // right of the pivot, +y turn
    EXPECT_GT(rotateAbout({0, 100, 0}, pivot, Axis::Y, 30).z, 0);
    EXPECT_LT(rotateAbout({100, 0, 0}, pivot, Axis::X, 30).z, 0);  // above the pivot, +x turn
    const Point3 r = rotateAbout({200, 100, 0}, pivot, Axis::Y, 90);
    EXPECT_NEAR(r.x, 100, EPS);
    EXPECT_NEAR(r.z, -100, EPS);

    EXPECT_NEAR(focalLength(480, 45), 240 / std::tan(qDegreesToRadians(22.5)), EPS);
    // A point in the screen plane projects onto itself; a nearer one moves out from the centre.
    expectPoint(project({10, 20, 0}, {240, 400}, 1000), {10, 20});
    expectPoint(project({340, 400, -500}, {240, 400}, 1000), {440, 400});
    EXPECT_TRUE(std::isnan(project({0, 0, -1000}, {240, 400}, 1000).x()));
}

TEST(TransitionGeometry, FadeRaisesTheIncomingOpacityOverAnOpaqueOutgoingScreen)
{
    struct Row {
        qreal p;
        int layers;
        qreal incomingOpacity;
    };
    for (const Row& row : {Row{0, 1, 0}, Row{0.25, 2, 0.25}, Row{0.5, 2, 0.5}, Row{1, 1, 1}}) {
        SCOPED_TRACE(row.p);
        const Frame f = fadeFrame(SIZE, row.p);
        ASSERT_EQ(f.layers.size(), row.layers);
        EXPECT_FALSE(f.backdrop);
        for (const Layer& l : f.layers) {
            expectQuad(l.quad, rectQuad(SIZE));
            EXPECT_DOUBLE_EQ(l.opacity, l.source == Source::Outgoing ? 1.0 : row.incomingOpacity);
        }
        EXPECT_EQ(f.layers.back().source, row.p == 0 ? Source::Outgoing : Source::Incoming);
    }
}

TEST(TransitionGeometry, SlideTravelOfEveryDirection)
{
    struct Row {
        const char* direction;
        QPointF travel;
    };
    const Row rows[] = {
        {"left", {-480, 0}},       {"right", {480, 0}},       {"up", {0, -800}},          {"down", {0, 800}},
        {"up-left", {-480, -800}}, {"up-right", {480, -800}}, {"down-left", {-480, 800}}, {"down-right", {480, 800}},
        {"sideways", {-480, 0}},   {"none", {-480, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        expectPoint(slideTravel(row.direction, 480, 800), row.travel);
    }
    // Vertical travel is the height the screens can use below their container's top.
    expectPoint(slideTravel("up", 480, 800, 85), {0, -715});
}

TEST(TransitionGeometry, SlideOffsetsAndLayerOrderByMode)
{
    struct Row {
        const char* direction;
        const char* mode;
        qreal p;
        QPointF outgoing, incoming;
        Source front;
    };
    const Row rows[] = {
        // "slide in from right": the outgoing screen stands still, the new one comes from the right edge.
        {"left", "cover", 0, {0, 0}, {480, 0}, Source::Incoming},
        {"left", "cover", 0.5, {0, 0}, {240, 0}, Source::Incoming},
        {"left", "cover", 1, {0, 0}, {0, 0}, Source::Incoming},
        {"left", "push", 0.25, {-120, 0}, {360, 0}, Source::Incoming},
        {"right", "push", 0.5, {240, 0}, {-240, 0}, Source::Incoming},
        // "slide out to top right": the incoming screen lies still beneath and is uncovered.
        {"up-right", "uncover", 0, {0, 0}, {0, 0}, Source::Outgoing},
        {"up-right", "uncover", 1, {480, -800}, {0, 0}, Source::Outgoing},
        // Undoing it slides the screen back in from the top right.
        {"down-left", "cover", 0, {0, 0}, {480, -800}, Source::Incoming},
        {"down-left", "cover", 1, {0, 0}, {0, 0}, Source::Incoming},
        // "slide in from bottom" and its undoing.
        {"up", "cover", 0, {0, 0}, {0, 800}, Source::Incoming},
        {"up", "cover", 0.5, {0, 0}, {0, 400}, Source::Incoming},
        {"down", "uncover", 0.5, {0, 400}, {0, 0}, Source::Outgoing},
        {"down", "uncover", 1, {0, 800}, {0, 0}, Source::Outgoing},
        // Unknown modes push.
        {"left", "shove", 0.5, {-240, 0}, {240, 0}, Source::Incoming},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(row.direction, row.mode).arg(row.p).toStdString());
        const Frame f = slideFrame(SIZE, row.direction, row.mode, row.p);
        ASSERT_EQ(f.layers.size(), 2);
        EXPECT_EQ(f.layers[1].source, row.front);
        for (const Layer& l : f.layers)
            expectQuad(l.quad, rectQuad(SIZE, l.source == Source::Outgoing ? row.outgoing : row.incoming));
    }
}

TEST(TransitionGeometry, PushKeepsTheScreensEdgeToEdgeAndOnlyADiagonalPushNeedsABackdrop)
{
    for (qreal p = 0; p <= 1.0; p += 0.1) {
        const Frame f = slideFrame(SIZE, "left", "push", p);
        EXPECT_NEAR(f.layers[0].quad[1].x(), f.layers[1].quad[0].x(), EPS) << p;
        EXPECT_FALSE(f.backdrop);
    }
    EXPECT_TRUE(slideFrame(SIZE, "up-left", "push", 0.5).backdrop);
    EXPECT_FALSE(slideFrame(SIZE, "up-left", "push", 1).backdrop);
    EXPECT_FALSE(slideFrame(SIZE, "up-left", "uncover", 0.5).backdrop);
}

TEST(TransitionGeometry, PageTurnSetupAndAnglesOfEveryDirectionAndTide)
{
    struct Row {
        const char* direction;
        Axis axis;
        QPointF pivot;
        qreal q;
    };
    const Row rows[] = {
        {"left", Axis::Y, {0, 400}, 90},
        {"right", Axis::Y, {480, 400}, -90},
        {"up", Axis::X, {240, 0}, -90},
        {"down", Axis::X, {240, 800}, 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        const PageTurnSetup s = pageTurnSetup(row.direction, SIZE);
        EXPECT_EQ(s.axis, row.axis);
        expectPoint(s.pivot, row.pivot);
        EXPECT_EQ(s.quarterTurn, row.q);
        EXPECT_EQ(s.directionModifier * 90, row.q);
        EXPECT_EQ(s.vertical, row.axis == Axis::X);
        for (qreal p : {0.0, 0.5, 1.0}) {
            EXPECT_DOUBLE_EQ(pageTurnAngle(row.direction, "out", p), row.q * p);
            EXPECT_DOUBLE_EQ(pageTurnAngle(row.direction, "in", p), row.q * (1 - p));
        }
    }
}

TEST(TransitionGeometry, PageForwardTurnsTheOutgoingPageAboutItsLeftEdge)
{
    // p = 0: the outgoing page lies flat over the incoming one.
    Frame f = pageTurnFrame(SIZE, "left", "out", 0);
    ASSERT_EQ(f.layers.size(), 2);
    EXPECT_EQ(f.layers[0].source, Source::Incoming);
    EXPECT_EQ(f.layers[1].source, Source::Outgoing);
    expectQuad(f.layers[1].quad, rectQuad(SIZE));
    EXPECT_FALSE(f.backdrop);

    // Midway the left edge stays put while the free right edge, nearer the viewer, is taller.
    f = pageTurnFrame(SIZE, "left", "out", 0.5);
    ASSERT_EQ(f.layers.size(), 2);
    const QPolygonF& page = f.layers[1].quad;
    expectPoint(page[0], {0, 0});
    expectPoint(page[3], {0, 800});
    EXPECT_GT(edgeLength(page, 1, 2), 800 * 1.05);
    EXPECT_LT(page[1].x(), 480);
    EXPECT_GT(page[1].x(), 0);
    EXPECT_LT(page[1].y(), 0);  // it grows symmetrically about the centre line
    EXPECT_NEAR(page[1].y() + page[2].y(), 800, EPS);

    // p = 1: the page stands edge-on along the left edge and the incoming page shows whole.
    f = pageTurnFrame(SIZE, "left", "out", 1);
    ASSERT_EQ(f.layers.size(), 1);
    EXPECT_EQ(f.layers[0].source, Source::Incoming);
    // Near edge-on the page has left the area beyond its pivot edge.
    for (const QPointF& c : pageQuad(SIZE, "left", 88))
        EXPECT_LE(c.x(), 0);
    EXPECT_EQ(pageTurnFrame(SIZE, "left", "out", 88.0 / 90).layers.size(), 1);
}

TEST(TransitionGeometry, PageBackwardTurnsTheIncomingPageInOverTheOutgoingOne)
{
    Frame f = pageTurnFrame(SIZE, "left", "in", 0);
    ASSERT_EQ(f.layers.size(), 1);  // nothing of the incoming page shows yet
    EXPECT_EQ(f.layers[0].source, Source::Outgoing);

    f = pageTurnFrame(SIZE, "left", "in", 0.5);
    ASSERT_EQ(f.layers.size(), 2);
    EXPECT_EQ(f.layers[1].source, Source::Incoming);
    EXPECT_GT(edgeLength(f.layers[1].quad, 1, 2), 800);

    f = pageTurnFrame(SIZE, "left", "in", 1);
    ASSERT_EQ(f.layers.size(), 2);
    EXPECT_EQ(f.layers[1].source, Source::Incoming);
    expectQuad(f.layers[1].quad, rectQuad(SIZE));
}

TEST(TransitionGeometry, PageTurnKeepsThePivotEdgeAndSwingsTheFreeEdgeTowardIt)
{
    struct Row {
        const char* direction;
        int pivotA, pivotB, freeA, freeB;  // corner indices: 0 TL, 1 TR, 2 BR, 3 BL
        bool horizontalEdge;
    };
    const Row rows[] = {
        {"left", 0, 3, 1, 2, false},
        {"right", 1, 2, 0, 3, false},
        {"up", 0, 1, 3, 2, true},
        {"down", 3, 2, 0, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        const QPolygonF flat = rectQuad(SIZE);
        const QPolygonF q = pageQuad(SIZE, row.direction, pageTurnAngle(row.direction, "out", 0.5));
        expectPoint(q[row.pivotA], flat[row.pivotA]);
        expectPoint(q[row.pivotB], flat[row.pivotB]);
        const double flatFree = edgeLength(flat, row.freeA, row.freeB);
        EXPECT_GT(edgeLength(q, row.freeA, row.freeB), flatFree);  // nearer the viewer
        const double before = row.horizontalEdge ? std::abs(flat[row.freeA].y() - flat[row.pivotA].y())
                                                 : std::abs(flat[row.freeA].x() - flat[row.pivotA].x());
        const double after = row.horizontalEdge ? std::abs(q[row.freeA].y() - q[row.pivotA].y())
                                                : std::abs(q[row.freeA].x() - q[row.pivotA].x());
        EXPECT_LT(after, before * 0.8);
        EXPECT_GT(after, 0);
    }
}

TEST(TransitionGeometry, FlipAnglesDepthOffsetsAndTheFaceShown)
{
    struct Row {
        const char* direction;
        qreal p;
        qreal angle;
        qreal depth;
        Source face;
    };
    const double s45 = std::sin(qDegreesToRadians(45.0));
    const Row rows[] = {
        {"left", 0, 0, 0, Source::Outgoing},
        {"left", 0.25, 45, 240 * s45, Source::Outgoing},
        {"left", 0.5, 90, 240, Source::Outgoing},  // edge-on: still the outgoing face
        {"left", 0.5001, 90.018, 240, Source::Incoming},
        {"left", 1, 180, 0, Source::Incoming},
        {"right", 0.5, -90, 240, Source::Outgoing},
        {"right", 0.75, -135, 240 * s45, Source::Incoming},
        {"down", 0.5, 90, 400, Source::Outgoing},
        {"up", 0.75, -135, 400 * s45, Source::Incoming},
        {"sideways", 0.25, 45, 240 * s45, Source::Outgoing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString("%1 %2").arg(row.direction).arg(row.p).toStdString());
        EXPECT_NEAR(flipAngle(row.direction, row.p), row.angle, 1e-9);
        EXPECT_NEAR(flipDepthOffset(SIZE, flipIsVertical(row.direction), row.angle), row.depth, 1e-3);
        const Frame f = flipFrame(SIZE, row.direction, row.p);
        ASSERT_EQ(f.layers.size(), 1);
        EXPECT_EQ(f.layers[0].source, row.face);
        EXPECT_EQ(f.backdrop, row.p != 0 && row.p != 1);
    }
    // Flat at both ends, and the incoming face reads normally (not mirrored) at the end.
    expectQuad(flipFrame(SIZE, "left", 0).layers[0].quad, rectQuad(SIZE));
    for (const char* d : {"left", "right", "up", "down"})
        expectQuad(flipFrame(SIZE, d, 1).layers[0].quad, rectQuad(SIZE), 1e-6);
    EXPECT_TRUE(isDegenerate(flipFrame(SIZE, "left", 0.5).layers[0].quad));
}

TEST(TransitionGeometry, FlipLeftBringsTheRightEdgeForwardAndNeverOutOfTheArea)
{
    // A quarter way through, the right edge is the near one: full height, moving left;
    // the far left edge shrinks.
    const QPolygonF q = flipFaceQuad(SIZE, "left", 45, Source::Outgoing);
    EXPECT_NEAR(edgeLength(q, 1, 2), 800, 1e-6);
    EXPECT_LT(q[1].x(), 480);
    EXPECT_LT(edgeLength(q, 0, 3), 800 * 0.8);
    // Flipping right mirrors it: the left edge comes forward and moves right.
    const QPolygonF r = flipFaceQuad(SIZE, "right", -45, Source::Outgoing);
    EXPECT_NEAR(edgeLength(r, 0, 3), 800, 1e-6);
    EXPECT_GT(r[0].x(), 0);

    for (const char* d : {"left", "right", "up", "down"})
        for (int i = 0; i <= 100; ++i) {
            const Frame f = flipFrame(SIZE, d, i / 100.0);
            for (const QPointF& c : f.layers[0].quad) {
                if (!std::isfinite(c.x()))
                    continue;
                EXPECT_GE(c.x(), -1e-6) << d << " " << i;
                EXPECT_LE(c.x(), 480 + 1e-6) << d << " " << i;
                EXPECT_GE(c.y(), -1e-6) << d << " " << i;
                EXPECT_LE(c.y(), 800 + 1e-6) << d << " " << i;
            }
        }
}

TEST(TransitionGeometry, MirroredBackFaceLiesWhereTheFrontWouldAfterHalfATurn)
{
    // Past edge-on the back face, turned by the angle, equals the front face turned 180 less.
    for (qreal a : {100.0, 135.0, 170.0}) {
        const QPolygonF back = flipFaceQuad(SIZE, "left", a, Source::Incoming);
        const QPolygonF front = flipFaceQuad(SIZE, "left", a - 180, Source::Outgoing);
        expectQuad(back, front, 1e-6);
    }
}
