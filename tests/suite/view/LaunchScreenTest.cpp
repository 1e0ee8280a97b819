// The launch screens: the layers in their places for portrait, landscape and square
// screens, and a picture of each for a person to look at.
#include "TestPaths.h"
#include "gui/ScreenTestSupport.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/view/FCSplashView.h"
#include "suite/view/FESplashView.h"
#include "suite/view/MCSplashView.h"
#include "suite/view/RNSplashView.h"
#include "suite/view/SuiteSplashView.h"
#include "view/UILayout.h"

#include <QDir>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Builds each of the five launch screens through one table of factories and checks where its
// layers lie, how they stack and what it answers the toolbar. Each test calls show, which takes a
// new screen through the calls that add and activate it, then reads exact geometry from the
// layers. The test parameter is an index into the table, so every test body runs once per screen
// against the same expected numbers. Two of the tests also write a picture.
struct Variant {
    const char* name;
    // The caller owns the screen that comes back; show puts it into a unique_ptr at once.
    std::function<SplashView*(IInputSink*)> make;
};

// The order is free, but the number of entries must match the Range given at the end of this file.
const Variant VARIANTS[] = {
    {"SuiteSplashView", [](IInputSink* d) -> SplashView* { return new SuiteSplashView(d); }},
    {"RNSplashView", [](IInputSink* d) -> SplashView* { return new RNSplashView(d); }},
    {"FCSplashView", [](IInputSink* d) -> SplashView* { return new FCSplashView(d); }},
    {"MCSplashView", [](IInputSink* d) -> SplashView* { return new MCSplashView(d); }},
    {"FESplashView", [](IInputSink* d) -> SplashView* { return new FESplashView(d); }},
};

class LaunchScreen : public ::testing::TestWithParam<int> {
protected:
    // Each screen keeps a pointer to this controller. As a member of the fixture it outlives the
    // screen, which is local to the test body.
    ScreenTest::FakeController controller;

    std::unique_ptr<SplashView> show(int w, int h)
    {
        std::unique_ptr<SplashView> screen(VARIANTS[GetParam()].make(&controller));
        // The size is set before the screen is shown and activated, so the first layout already
        // has the shape under test.
        screen->resize(w, h);
        screen->show();
        screen->notifyAdded();
        screen->notifyActivated();
        ScreenTest::pump(20);
        return screen;
    }

    void save(SplashView* screen, const char* shape)
    {
        const QString file = QDir(TestPaths::outputDir())
                                 .filePath(QStringLiteral("launch-%1-%2.png")
                                               .arg(QLatin1String(VARIANTS[GetParam()].name), QLatin1String(shape)));
        // A failed ASSERT leaves only this function, not the calling test, which is why the tests
        // save last.
        ASSERT_TRUE(screen->grab().save(file)) << file.toStdString();
    }
};

// The geometry is compared in fractions, because a height such as 230.4 has no exact whole-pixel
// form.
QRectF geo(QWidget* w)
{
    return UILayout::exactGeometry(w);
}
}  // namespace

TEST_P(LaunchScreen, PortraitPlacesEveryLayer)
{
    auto s = show(480, 800);
    // The logo is centred across: (480 - 144) / 2 = 168. Its top, 40, is 5% of the height.
    EXPECT_EQ(geo(s->logoLayer()), QRectF(168, 40, 144, 144));
    // The width is 80% of 480, and the height is 0.6 of that width: 384 * 0.6 = 230.4.
    EXPECT_EQ(geo(s->appTitleLayer()).size(), QSizeF(384, 230.4));
    EXPECT_EQ(geo(s->appTitleLayer()).center(), QPointF(240, 400));
    // A square as long as the longer side, centred on the screen, so it hangs over by (800 - 480)
    // / 2 = 160 on the left and on the right.
    EXPECT_EQ(geo(s->decorationLayer()), QRectF(-160, 0, 800, 800));
    EXPECT_EQ(geo(s->backgroundLayer()), QRectF(0, 0, 480, 800));
    EXPECT_EQ(geo(s->frameLayer()), QRectF(0, 0, 480, 800));
    EXPECT_EQ(geo(s->maskLayer()), QRectF(0, 0, 480, 800));
    for (QWidget* w : {s->logoLayer(), s->appTitleLayer(), s->decorationLayer(), s->backgroundLayer(), s->frameLayer()})
        EXPECT_TRUE(w->isVisible());
    save(s.get(), "portrait");
}

TEST_P(LaunchScreen, LandscapeMovesTheLogoToTheTopLeft)
{
    auto s = show(800, 480);
    // Here the left edge is 10% of the width and the top is still 5% of the height; the logo keeps
    // its size.
    EXPECT_EQ(geo(s->logoLayer()), QRectF(80, 24, 144, 144));
    EXPECT_EQ(geo(s->appTitleLayer()), QRectF(80, 48, 640, 384));
    EXPECT_EQ(geo(s->decorationLayer()), QRectF(0, -160, 800, 800));
    save(s.get(), "landscape");
}

TEST_P(LaunchScreen, TurningTheScreenRelaysOutAndASquareIsLandscape)
{
    auto s = show(480, 800);
    s->resize(600, 600);
    ScreenTest::pump(10);
    // In the portrait layout the logo would start at (600 - 144) / 2 = 228; 60 is the landscape
    // 10% of the width.
    EXPECT_EQ(geo(s->logoLayer()).topLeft(), QPointF(60, 30));
    s->resize(480, 800);
    ScreenTest::pump(10);
    EXPECT_EQ(geo(s->logoLayer()), QRectF(168, 40, 144, 144));
}

TEST_P(LaunchScreen, AnnouncesSplashAndTakesOnlySplashPresses)
{
    auto s = show(480, 800);
    // Being added and activated gives one event between them. This is an ASSERT because the next
    // line indexes the list.
    ASSERT_EQ(controller.events.size(), 1);
    EXPECT_EQ(controller.events[0].toolbar(), JRVSuiteToolbarStateIdentity::SPLASH);
    EXPECT_EQ(s->getLabelText(QStringLiteral("topLabel")), QString());
    EXPECT_TRUE(s->isOKToProcess(JRVSuiteToolbarStateIdentity::SPLASH, nullptr));
    EXPECT_FALSE(s->isOKToProcess(JRVSuiteToolbarStateIdentity::HELP, nullptr));
    EXPECT_TRUE(s->isButtonVisible(nullptr));
    EXPECT_TRUE(s->isButtonEnabled(nullptr));
}

TEST_P(LaunchScreen, EveryPictureIsDrawnAndTheFrameIsInFront)
{
    auto s = show(480, 800);
    // Qt keeps child widgets in stacking order, the rearmost first, so an index in this list is a
    // depth.
    const QList<QWidget*> stack = s->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(stack.indexOf(s->backgroundLayer()), 0);
    EXPECT_EQ(stack.last(), s->frameLayer());
    EXPECT_LT(stack.indexOf(s->decorationLayer()), stack.indexOf(s->logoLayer()));
    EXPECT_LT(stack.indexOf(s->logoLayer()), stack.indexOf(s->appTitleLayer()));
    // Nothing is left transparent: the background covers the screen.
    const QImage img = s->grab().toImage();
    EXPECT_EQ(qAlpha(img.pixel(240, 790)), 255);
    // The first point is the middle of the title; the second lies left of it, as the title begins
    // at x = 48.
    EXPECT_NE(img.pixel(240, 400), img.pixel(5, 400));
}

// The screen's name ends the test's name, so the names in the table must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Variants, LaunchScreen, ::testing::Range(0, 5), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(VARIANTS[info.param].name);
});
