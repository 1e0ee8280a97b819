#include "TestPaths.h"
#include "gui/SyntheticPage.h"
#include "view/animation/CrossFadeViewTransition.h"
#include "view/animation/PageTurnViewTransition.h"
#include "view/animation/TvxFlipViewTransition.h"
#include "view/animation/TvxSlideViewTransition.h"

#include <QDir>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QSize SIZE(240, 400);
const QColor OUT_COLOR(0x2E, 0x7D, 0x32);  // green
const QColor IN_COLOR(0xC6, 0x28, 0x28);   // red
const QColor EDITION(0x02, 0x49, 0x84);    // blue background

struct Case {
    const char* name;
    std::function<std::unique_ptr<ViewTransition>()> make;
};

std::unique_ptr<ViewTransition> slide(const char* direction, const char* mode)
{
    auto t = std::make_unique<TvxSlideViewTransition>();
    t->setDirection(*AnimationVocabulary::direction(direction));
    t->setMode(*AnimationVocabulary::slideMode(mode));
    return t;
}

std::unique_ptr<ViewTransition> page(const char* direction, const char* tide)
{
    auto t = std::make_unique<PageTurnViewTransition>();
    t->setDirection(*AnimationVocabulary::direction(direction));
    t->setTide(*AnimationVocabulary::tide(tide));
    return t;
}

std::unique_ptr<ViewTransition> flip(const char* direction)
{
    auto t = std::make_unique<TvxFlipViewTransition>();
    t->setDirection(*AnimationVocabulary::direction(direction));
    return t;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"fade", [] { return std::make_unique<CrossFadeViewTransition>(); }},
        {"slide-left-cover", [] { return slide("left", "cover"); }},
        {"slide-left-push", [] { return slide("left", "push"); }},
        {"slide-up-cover", [] { return slide("up", "cover"); }},
        {"slide-down-uncover", [] { return slide("down", "uncover"); }},
        {"slide-up-right-uncover", [] { return slide("up-right", "uncover"); }},
        {"slide-down-left-cover", [] { return slide("down-left", "cover"); }},
        {"slide-up-left-push", [] { return slide("up-left", "push"); }},
        {"page-left-out", [] { return page("left", "out"); }},
        {"page-left-in", [] { return page("left", "in"); }},
        {"page-right-out", [] { return page("right", "out"); }},
        {"page-up-out", [] { return page("up", "out"); }},
        {"page-down-in", [] { return page("down", "in"); }},
        {"flip-left", [] { return flip("left"); }},
        {"flip-right", [] { return flip("right"); }},
        {"flip-down", [] { return flip("down"); }},
        {"flip-up", [] { return flip("up"); }},
    };
    return all;
}

QImage render(const ViewTransition& t, qreal p)
{
    QImage frame(SIZE, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::magenta);  // any pixel the frame leaves unpainted shows up as magenta
    QPainter painter(&frame);
    t.renderFrame(painter, QSizeF(SIZE), p);
    return frame;
}

// Share of pixels that are (nearly) the given colour.
double share(const QImage& image, const QColor& color, int tolerance = 6)
{
    int hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance
                && std::abs(c.blue() - color.blue()) <= tolerance)
                ++hits;
        }
    return double(hits) / (image.width() * image.height());
}

bool samePicture(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        if (memcmp(x.constScanLine(row), y.constScanLine(row), size_t(x.width()) * 4) != 0)
            return false;
    return true;
}

}  // namespace

// Writes one strip per transition (nine frames, progress 0 to 1) for a person to look at, and
// checks what can be checked by machine: the first frame is the outgoing screen, the last the
// incoming one, and no frame ever shows an unpainted pixel.
TEST(TransitionRender, StripsOfEveryTransitionStartAndEndOnTheScreensWithoutGaps)
{
    const QImage outgoing = syntheticPage(SIZE, OUT_COLOR, "OUT 1");
    const QImage incoming = syntheticPage(SIZE, IN_COLOR, "IN 2");
    const QString folder = TestPaths::outputDir() + "/transitions";
    QDir().mkpath(folder);
    constexpr int FRAMES = 9;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        auto t = c.make();
        t->setBackgroundColor(EDITION);
        t->setSnapshots(outgoing, incoming);
        QImage strip(QSize(SIZE.width() * FRAMES + 8 * (FRAMES - 1), SIZE.height()), QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter sp(&strip);
        for (int i = 0; i < FRAMES; ++i) {
            const qreal p = qreal(i) / (FRAMES - 1);
            const QImage frame = render(*t, p);
            EXPECT_LT(share(frame, Qt::magenta, 0), 1e-9) << "unpainted pixels at p = " << p;
            sp.drawImage(i * (SIZE.width() + 8), 0, frame);
        }
        sp.end();
        EXPECT_TRUE(strip.save(folder + "/" + c.name + ".png"));
        EXPECT_TRUE(samePicture(render(*t, 0), outgoing));
        EXPECT_TRUE(samePicture(render(*t, 1), incoming));
    }
}

TEST(TransitionRender, FadeMixesOnlyTheTwoScreensAndTheEditionBackground)
{
    const QImage green(SIZE, QImage::Format_RGB32), red(SIZE, QImage::Format_RGB32);
    const_cast<QImage&>(green).fill(OUT_COLOR);
    const_cast<QImage&>(red).fill(IN_COLOR);
    CrossFadeViewTransition fade;
    fade.setBackgroundColor(EDITION);
    fade.setSnapshots(green, red);
    for (qreal p : {0.25, 0.5, 0.75}) {
        const QColor c = render(fade, p).pixelColor(120, 200);
        // The straight mix of the two colours: nothing darker, no flash of black or white.
        EXPECT_NEAR(c.red(), OUT_COLOR.red() * (1 - p) + IN_COLOR.red() * p, 2) << p;
        EXPECT_NEAR(c.green(), OUT_COLOR.green() * (1 - p) + IN_COLOR.green() * p, 2) << p;
        EXPECT_NEAR(c.blue(), OUT_COLOR.blue() * (1 - p) + IN_COLOR.blue() * p, 2) << p;
    }
    // A missing outgoing screen (or a see-through one) fades in from the edition's colour.
    fade.setSnapshots(QImage(), red);
    EXPECT_GT(share(render(fade, 0), EDITION), 0.999);
    EXPECT_NEAR(render(fade, 0.5).pixelColor(5, 5).blue(), (EDITION.blue() + IN_COLOR.blue()) / 2.0, 2);
    QImage clear(SIZE, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    fade.setSnapshots(clear, red);
    EXPECT_GT(share(render(fade, 0), EDITION), 0.999);
}

// The leaving screen keeps its place in the window when the area's room changes as the
// arriving one's toolbars come or go: its picture is drawn there, at its own size, and what
// it leaves uncovered is the edition's colour or the screen beneath, in every transition.
TEST(TransitionRender, TheOutgoingPictureStaysWhereItsScreenStood)
{
    const QImage green(QSize(240, 300), QImage::Format_RGB32), red(SIZE, QImage::Format_RGB32);
    const_cast<QImage&>(green).fill(OUT_COLOR);
    const_cast<QImage&>(red).fill(IN_COLOR);
    const QRectF stood(0, 50, 240, 300);  // the toolbars were shown: a strip above and below
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        auto t = c.make();
        t->setBackgroundColor(EDITION);
        t->setOutgoingRect(stood);
        t->setSnapshots(green, red);
        const QImage first = render(*t, 0);
        EXPECT_LT(share(first, Qt::magenta, 0), 1e-9);
        EXPECT_GT(share(first.copy(stood.toRect()), OUT_COLOR), 0.999);
        // Around it: the edition's colour, or the arriving screen where it lies beneath.
        for (const QRect& strip : {QRect(0, 0, 240, 50), QRect(0, 350, 240, 50)})
            EXPECT_GT(share(first.copy(strip), EDITION) + share(first.copy(strip), IN_COLOR), 0.999);
        EXPECT_TRUE(samePicture(render(*t, 1), red));
    }
    // A summary (no toolbars) leaving for a screen with toolbars: the area is smaller than the
    // picture, which is cut where the toolbars now cover it.
    CrossFadeViewTransition fade;
    fade.setBackgroundColor(EDITION);
    const QImage tall = syntheticPage(QSize(240, 500), OUT_COLOR, "OUT");
    fade.setOutgoingRect(QRectF(0, -50, 240, 500));
    fade.setSnapshots(tall, red);
    EXPECT_TRUE(samePicture(render(fade, 0), tall.copy(0, 50, 240, 400)));
}

TEST(TransitionRender, FlipShowsTheEditionBackgroundAroundTheTurningCard)
{
    const QImage outgoing = syntheticPage(SIZE, OUT_COLOR, "Q");
    const QImage incoming = syntheticPage(SIZE, IN_COLOR, "A");
    TvxFlipViewTransition t;
    t.setBackgroundColor(EDITION);
    t.setSnapshots(outgoing, incoming);
    const QImage quarter = render(t, 0.25);
    EXPECT_EQ(quarter.pixelColor(2, 2), EDITION);  // the far left edge has shrunk away from the corner
    EXPECT_GT(share(quarter, EDITION), 0.05);
    EXPECT_GT(share(quarter, OUT_COLOR, 30), 0.2);
    EXPECT_LT(share(quarter, IN_COLOR, 30), 0.001);
    const QImage threeQuarters = render(t, 0.75);
    EXPECT_GT(share(threeQuarters, IN_COLOR, 30), 0.2);
    EXPECT_LT(share(threeQuarters, OUT_COLOR, 30), 0.001);
    // Edge-on: nothing but the background.
    EXPECT_GT(share(render(t, 0.5), EDITION), 0.99);
}

// A turned layer is sampled straight into the painter's picture when it can be, else through
// a frame of its own; a widget's repaint goes the first way. All ways show the same frame.
TEST(TransitionRender, TurnedFramesLookTheSameWhateverThePainterPaintsOn)
{
    TvxFlipViewTransition t;
    t.setBackgroundColor(EDITION);
    t.setSnapshots(syntheticPage(SIZE, OUT_COLOR, "Q"), syntheticPage(SIZE, IN_COLOR, "A"));
    const QImage plain = render(t, 0.3);

    QImage moved(SIZE + QSize(40, 30), QImage::Format_RGB32);
    moved.fill(Qt::magenta);
    {
        QPainter p(&moved);
        p.translate(13, 7);
        t.renderFrame(p, QSizeF(SIZE), 0.3);
    }
    EXPECT_TRUE(samePicture(moved.copy(QRect(QPoint(13, 7), SIZE)), plain));
    EXPECT_EQ(moved.pixelColor(5, 5), QColor(Qt::magenta));  // nothing outside the area
    EXPECT_EQ(moved.pixelColor(13 + 245, 7 + 100), QColor(Qt::magenta));

    QPixmap pixmap(SIZE);
    {
        QPainter p(&pixmap);
        t.renderFrame(p, QSizeF(SIZE), 0.3);
    }
    EXPECT_TRUE(samePicture(pixmap.toImage(), plain));

    QImage clipped(SIZE, QImage::Format_RGB32);
    clipped.fill(Qt::magenta);
    {
        QPainter p(&clipped);
        p.setClipRect(QRect(0, 0, 120, 400));
        t.renderFrame(p, QSizeF(SIZE), 0.3);
    }
    // The sampler steps in short exact stretches; a clip moves their ends by a fraction of a pixel.
    const QImage a = clipped.copy(0, 0, 120, 400), b = plain.copy(0, 0, 120, 400);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    EXPECT_LT(sum / (3.0 * a.width() * a.height()), 0.5);
    EXPECT_EQ(clipped.pixelColor(200, 200), QColor(Qt::magenta));
}

// A screen of one colour (the blank screen between two chained changes) goes into the change
// as one pixel of it, not as a full picture: every frame of every transition looks as with the
// full picture, whichever side it is on.
TEST(TransitionRender, APlainScreenAsOnePixelLooksAsItsFullPicture)
{
    QImage full(SIZE, QImage::Format_RGB32), pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    full.fill(EDITION);
    pixel.fill(EDITION);
    const QImage page = syntheticPage(SIZE, IN_COLOR, "IN 2");
    for (const Case& c : cases())
        for (const bool plainLeaves : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (plainLeaves ? ", plain outgoing" : ", plain incoming"));
            auto big = c.make(), small = c.make();
            for (ViewTransition* t : {big.get(), small.get()})
                t->setBackgroundColor(QColor(0x10, 0x20, 0x30));
            big->setSnapshots(plainLeaves ? full : page, plainLeaves ? page : full);
            small->setSnapshots(plainLeaves ? pixel : page, plainLeaves ? page : pixel);
            for (qreal p : {0.0, 0.2, 0.45, 0.5, 0.7, 1.0})
                EXPECT_TRUE(samePicture(render(*big, p), render(*small, p))) << "at p = " << p;
        }
}
