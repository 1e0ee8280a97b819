/*
 * Feeds SwipeRecognizer scripted touches and compares the gesture it returns on release. The times
 * come from a settable clock, so limits such as 2000 ms are tested to the millisecond without
 * waiting. A table of cases runs through one helper, each with a fresh recognizer; the other tests
 * cover the threshold, reuse, an empty frame and the frame derived from a widget and its window.
 */
#include "view/SwipeRecognizer.h"
#include "view/SwipeClock.h"
#include "view/SwipeTypeIdentity.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
class FakeClock : public SwipeClock {
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 0;
};

struct Step {
    qint64 t;  // ms after the press
    // Distance from the previous step, not from the press: two steps of 50 make 100. The time, in
    // contrast, counts from the press.
    double dx, dy;
};

struct Case {
    const char* what;
    // Must not be empty, since run() takes back() as the release.
    std::vector<Step> moves;  // the last one is the release
    QString expected;
};

// Presses at time 0, plays all steps but the last as moves and returns the name of the gesture
// given on release.
QString run(const Case& c, const QRectF& frame = QRectF(0, 0, 480, 800))
{
    FakeClock clock;
    SwipeRecognizer r(&clock);
    r.touchDown(QPointF(240, 400), frame);
    for (size_t i = 0; i + 1 < c.moves.size(); ++i) {
        clock.now = c.moves[i].t;
        r.touchMove(QPointF(c.moves[i].dx, c.moves[i].dy));
    }
    clock.now = c.moves.back().t;
    return r.touchUp(QPointF(c.moves.back().dx, c.moves.back().dy))->name();
}
}

TEST(SwipeRecognizer, EdgeCasesWithADrivenClock)
{
    // Distance on the release itself does not count, so the first row is a tap although it ends
    // 300 away. Several rows sit on either side of a limit: 15 and 20 units, 2000 and 2001 ms. In
    // the row that expires everything the clock goes back to 1999 for the release, so the "none"
    // must come from the late move.
    const std::vector<Case> cases = {
        {"press and far release without moves is a tap", {{100, 300, 0}}, "tap"},
        {"moves within 15 units are a tap", {{50, 10, 0}, {80, 5, 0}, {120, 0, 0}}, "tap"},
        {"exactly 15 units keeps the tap", {{50, 15, 0}, {60, 0, 0}}, "tap"},
        {"20 units and stop is nothing", {{50, 20, 0}, {300, 0, 0}}, "none"},
        {"100 right with 20 down drift is right", {{50, 50, 10}, {100, 50, 10}, {150, 0, 0}}, "right"},
        {"quick left", {{40, -60, 0}, {80, -60, 0}, {90, 0, 0}}, "left"},
        {"up-left diagonal", {{40, -50, -50}, {80, -50, -50}, {90, 0, 0}}, "up-left"},
        {"up-right diagonal", {{40, 50, -50}, {80, 50, -50}, {90, 0, 0}}, "up-right"},
        {"down-left diagonal", {{40, -50, 50}, {80, -50, 50}, {90, 0, 0}}, "down-left"},
        {"down-right diagonal", {{40, 50, 50}, {80, 50, 50}, {90, 0, 0}}, "down-right"},
        {"straight up", {{40, 0, -100}, {90, 0, 0}}, "up"},
        {"straight down", {{40, 0, 100}, {90, 0, 0}}, "down"},
        {"rest over 1000 ms, then swipe: nothing", {{1100, 0, 0}, {1200, -200, 0}, {1300, 0, 0}}, "none"},
        {"release after 2000 ms is nothing", {{50, 100, 0}, {2001, 0, 0}}, "none"},
        {"release at 2000 ms still counts", {{50, 100, 0}, {2000, 0, 0}}, "right"},
        {"valid swipe survives a late move within its allowance", {{50, 60, 0}, {1500, 40, 0}, {1600, 0, 0}}, "right"},
        {"a move after 2000 ms expires everything", {{50, 100, 0}, {2001, 0, 0}, {1999, 0, 0}}, "none"},
        {"right that bends away beyond its allowance cannot win", {{50, 60, 0}, {100, 0, 400}, {120, 0, 0}}, "down"},
        {"under 50 units along is not yet a swipe", {{50, 45, 0}, {60, 0, 0}}, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c), c.expected) << c.what;
}

TEST(SwipeRecognizer, ThresholdFollowsTheFrameAndTheRecognizerIsReused)
{
    FakeClock clock;
    SwipeRecognizer r(&clock);
    // The value before any press has supplied a frame.
    EXPECT_DOUBLE_EQ(r.thresholdLimit(), 0.1);
    r.touchDown(QPointF(0, 0), QRectF(0, 0, 480, 800));
    EXPECT_NEAR(r.thresholdLimit(), 500.0 / 12000.0, 1e-12);  // L = 1200
    EXPECT_EQ(r.swipes().size(), 9);
    clock.now = 10;
    r.touchMove(QPointF(100, 0));
    EXPECT_EQ(r.touchUp(QPointF()), SwipeTypeIdentity::RIGHT);
    // A new press discards the previous touch.
    clock.now = 5000;
    // The first touch began at 0, so the release at 5010 would be far past 2000 ms if its start or
    // its 100 units were kept. A tap shows that both were reset.
    r.touchDown(QPointF(10, 10), QRectF(0, 0, 800, 480));
    EXPECT_NEAR(r.thresholdLimit(), 500.0 / 12000.0, 1e-12);  // the longer side decides
    clock.now = 5010;
    EXPECT_EQ(r.touchUp(QPointF()), SwipeTypeIdentity::TAP);
}

TEST(SwipeRecognizer, ZeroSizedFrameStillRecognisesATapOnly)
{
    const Case tap{"tap", {{10, 3, 0}, {20, 0, 0}}, "tap"};
    EXPECT_EQ(run(tap, QRectF()), "tap");
    // The same 300 units would be a swipe to the right in a normal frame.
    const Case drag{"drag", {{10, 300, 0}, {20, 0, 0}}, "none"};
    EXPECT_EQ(run(drag, QRectF()), "none");
}

TEST(SwipeRecognizer, FrameIsTheWindowScaledToTheScreenWidth)
{
    QWidget window;
    window.resize(480, 900);
    QWidget screen(&window);
    screen.setGeometry(0, 55, 240, 400);
    // The screen is half as wide as its window, 240 to 480, so the window's height of 900 becomes
    // 450; the screen's own height of 400 plays no part.
    const QRectF frame = SwipeRecognizer::referenceFrame(&screen);
    EXPECT_DOUBLE_EQ(frame.width(), 240);
    EXPECT_DOUBLE_EQ(frame.height(), 450);
    QWidget alone;
    alone.resize(300, 200);
    // A widget without a parent is its own window, so the scale is 1.
    EXPECT_EQ(SwipeRecognizer::referenceFrame(&alone), QRectF(0, 0, 300, 200));
}
