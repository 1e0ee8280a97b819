#include "view/animation/ProjectedImage.h"
#include "gui/SyntheticPage.h"

#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    QPolygonF q;
    q << a << b << c << d;
    return q;
}

double meanChannelDifference(const QImage& a, const QImage& b, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    return sum / (3.0 * area.width() * area.height());
}

int maxChannelDifference(const QImage& a, const QImage& b, const QRect& area)
{
    int worst = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max(
                {worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return worst;
}

}  // namespace

TEST(ProjectedImage, TheWholeTargetQuadReproducesThePicture)
{
    const QImage source = syntheticPage(QSize(120, 200), Qt::darkGreen, "A").convertToFormat(QImage::Format_RGB32);
    QImage target(120, 200, QImage::Format_RGB32);
    target.fill(Qt::magenta);
    ASSERT_TRUE(ProjectedImage::draw(target, source, quad({0, 0}, {120, 0}, {120, 200}, {0, 200})));
    EXPECT_EQ(maxChannelDifference(source, target, target.rect()), 0);
}

TEST(ProjectedImage, MatchesQtsOwnPerspectiveDrawingAndLeavesTheOutsideAlone)
{
    const QImage source =
        syntheticPage(QSize(120, 200), QColor(0xC6, 0x28, 0x28), "B").convertToFormat(QImage::Format_RGB32);
    const QPolygonF trapezoid = quad({20, 10}, {100, 30}, {100, 170}, {20, 190});
    QImage ours(140, 220, QImage::Format_RGB32), qts(140, 220, QImage::Format_RGB32);
    ours.fill(Qt::blue);
    qts.fill(Qt::blue);
    ASSERT_TRUE(ProjectedImage::draw(ours, source, trapezoid));
    QTransform t;
    QPolygonF sourceQuad = quad({0, 0}, {120, 0}, {120, 200}, {0, 200});
    ASSERT_TRUE(QTransform::quadToQuad(sourceQuad, trapezoid, t));
    {
        QPainter p(&qts);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(t);
        p.drawImage(0, 0, source);
    }
    // Inside, away from the edges, both sample the same homography.
    EXPECT_LT(meanChannelDifference(ours, qts, QRect(30, 40, 60, 120)), 4.0);
    // Along the edges too, up to antialiasing.
    EXPECT_LT(meanChannelDifference(ours, qts, ours.rect()), 4.0);
    EXPECT_EQ(ours.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(ours.pixelColor(110, 15), QColor(Qt::blue));
    EXPECT_EQ(ours.pixelColor(60, 205), QColor(Qt::blue));
    // A mirrored quad shows the picture the other way round.
    QImage mirrored(120, 200, QImage::Format_RGB32);
    ASSERT_TRUE(ProjectedImage::draw(mirrored, source, quad({120, 0}, {0, 0}, {0, 200}, {120, 200})));
    EXPECT_EQ(maxChannelDifference(mirrored, source.mirrored(true, false), QRect(1, 1, 118, 198)), 0);
}

TEST(ProjectedImage, RefusesQuadsItCannotDraw)
{
    const QImage source(10, 10, QImage::Format_RGB32);
    QImage target(20, 20, QImage::Format_RGB32);
    EXPECT_FALSE(ProjectedImage::draw(target, source, quad({0, 0}, {10, 0}, {10, 0}, {0, 0})));         // flat
    EXPECT_FALSE(ProjectedImage::draw(target, source, quad({0, 0}, {10, 10}, {10, 0}, {0, 10})));       // crossed
    EXPECT_FALSE(ProjectedImage::draw(target, source, quad({0, 0}, {qQNaN(), 0}, {10, 10}, {0, 10})));  // not finite
    QImage indexed(20, 20, QImage::Format_Indexed8);
    EXPECT_FALSE(ProjectedImage::draw(indexed, source, quad({0, 0}, {10, 0}, {10, 10}, {0, 10})));
}

// A page or card turned about an upright or a level line keeps two edges upright or level, and
// is drawn column by column (row by row) as stretched spans of the picture. Whatever the turn,
// the side seen or the clip, it shows what the exact perspective shows, Qt's own drawing here.
TEST(ProjectedImage, TurnedPicturesDrawnBySpansMatchTheExactPerspective)
{
    const QImage source =
        syntheticPage(QSize(120, 200), QColor(0x2E, 0x7D, 0x32), "C").convertToFormat(QImage::Format_RGB32);
    struct Case {
        const char* name;
        QPolygonF quad;
        qreal opacity;
        QRect clip;
    };
    const std::vector<Case> cases = {
        {"upright edges, far side smaller", quad({10, 5}, {110, 35}, {110, 175}, {10, 205}), 1.0, {}},
        {"upright edges, seen from behind", quad({110, 35}, {10, 5}, {10, 205}, {110, 175}), 1.0, {}},
        {"upright edges, nearly edge-on", quad({60, 0}, {75, 20}, {75, 190}, {60, 210}), 1.0, {}},
        {"upright edges, a third as wide", quad({40, 0}, {80, 25}, {80, 185}, {40, 210}), 1.0, {}},
        {"upright edges, a picture column or two apart", quad({5, 10}, {135, 0}, {135, 220}, {5, 210}), 1.0, {}},
        {"level edges", quad({30, 10}, {110, 10}, {130, 190}, {10, 190}), 1.0, {}},
        {"level edges, seen from behind", quad({10, 190}, {130, 190}, {110, 10}, {30, 10}), 1.0, {}},
        {"half transparent", quad({10, 5}, {110, 35}, {110, 175}, {10, 205}), 0.5, {}},
        {"clipped", quad({10, 5}, {110, 35}, {110, 175}, {10, 205}), 1.0, QRect(40, 50, 50, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage ours(140, 220, QImage::Format_RGB32), qts(140, 220, QImage::Format_RGB32);
        ours.fill(Qt::blue);
        qts.fill(Qt::blue);
        ASSERT_TRUE(ProjectedImage::draw(ours, source, c.quad, c.opacity, c.clip));
        QTransform t;
        ASSERT_TRUE(QTransform::quadToQuad(quad({0, 0}, {120, 0}, {120, 200}, {0, 200}), c.quad, t));
        {
            QPainter p(&qts);
            if (!c.clip.isNull())
                p.setClipRect(c.clip);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setRenderHint(QPainter::Antialiasing);
            p.setOpacity(c.opacity);
            p.setTransform(t);
            p.drawImage(0, 0, source);
        }
        EXPECT_LT(meanChannelDifference(ours, qts, ours.rect()), 1.5);
        if (!c.clip.isNull()) {
            EXPECT_EQ(ours.pixelColor(20, 20), QColor(Qt::blue));  // inside the quad, outside the clip
            EXPECT_EQ(maxChannelDifference(ours, qts, QRect(0, 0, 140, 40)), 0);
        }
    }
}

// An opaque snapshot is read as RGB32 and copied by the fast path; with an alpha channel it
// is blended pixel by pixel. Both must show the same picture, turn by turn, up to the rounding
// of their weights.
TEST(ProjectedImage, OpaquePicturesLookTheSameWhetherCopiedOrBlended)
{
    const QImage opaque =
        syntheticPage(QSize(240, 400), QColor(0xC6, 0x28, 0x28), "D").convertToFormat(QImage::Format_RGB32);
    const QImage blended = opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const double width : {230.0, 150.0, 100.0, 70.0, 40.0, 12.0}) {
        SCOPED_TRACE(width);
        // A page hinged on its left edge, its far edge taller as it swings toward the viewer.
        const double grow = (230.0 - width) / 4;
        const QPolygonF q = quad({5, 10}, {5 + width, 10 - grow}, {5 + width, 410 + grow}, {5, 410});
        QImage fast(250, 420, QImage::Format_RGB32), slow(250, 420, QImage::Format_RGB32);
        fast.fill(Qt::blue);
        slow.fill(Qt::blue);
        ASSERT_TRUE(ProjectedImage::draw(fast, opaque, q));
        ASSERT_TRUE(ProjectedImage::draw(slow, blended, q));
        EXPECT_LE(maxChannelDifference(fast, slow, fast.rect()), 6);
    }
}
