// The about screens: the picture above the lines in portrait and left of them in
// landscape (a square screen included), the lines in the about colour at their size on the
// edition's colour, the texts and the version from the build, and the configured title.
#include "QtPrinters.h"
#include "Resource.h"
#include "TestPaths.h"
#include "gui/PixelProbe.h"
#include "gui/ScreenTestSupport.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/view/FCAboutView.h"
#include "suite/view/FEAboutView.h"
#include "suite/view/MCAboutView.h"
#include "suite/view/RNAboutView.h"
#include "suite/view/SuiteAboutView.h"
#include "view/UILayout.h"
#include "view/skin/Artwork.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct Variant {
    const char* name;
    const char* picture;
    std::function<AboutView*(IInputSink*)> make;
};

const Variant VARIANTS[] = {
    {"SuiteAboutView", "Suite/About", [](IInputSink* d) -> AboutView* { return new SuiteAboutView(d); }},
    {"RNAboutView", "RN/About", [](IInputSink* d) -> AboutView* { return new RNAboutView(d); }},
    {"FCAboutView", "FC/About", [](IInputSink* d) -> AboutView* { return new FCAboutView(d); }},
    {"MCAboutView", "MC/About", [](IInputSink* d) -> AboutView* { return new MCAboutView(d); }},
    {"FEAboutView", "FE/About", [](IInputSink* d) -> AboutView* { return new FEAboutView(d); }},
};

const QColor TEXT(0xFFCC66);

QRectF geo(QWidget* w)
{
    return UILayout::exactGeometry(w);
}

std::unique_ptr<AboutView> showAbout(const Variant& v, ScreenTest::FakeController* controller, int w, int h)
{
    std::unique_ptr<AboutView> screen(v.make(controller));
    ScreenTest::present(screen.get(), w, h);
    return screen;
}

// The box of the lines' ink in the screen's picture, outside the about picture (whose gold
// is near the lines' colour): below it in portrait, right of it in landscape.
QRect inkOf(AboutView* s)
{
    const QRect pic = geo(s->aboutPicture()).toAlignedRect();
    const QRect region = s->width() < s->height()
                             ? QRect(0, pic.bottom() + 1, s->width(), s->height() - pic.bottom() - 1)
                             : QRect(pic.right() + 1, 0, s->width() - pic.right() - 1, s->height());
    return PixelProbe::boxOf(s->grab().toImage(), TEXT, 40, region);
}

class AboutScreen : public ::testing::TestWithParam<int> {
protected:
    const Variant& variant() const { return VARIANTS[GetParam()]; }
    std::unique_ptr<AboutView> show(int w, int h) { return showAbout(variant(), &controller, w, h); }
    void save(AboutView* s, const char* shape)
    {
        const QString file =
            QDir(TestPaths::outputDir())
                .filePath(QStringLiteral("about-%1-%2.png").arg(QLatin1String(variant().name), QLatin1String(shape)));
        ASSERT_TRUE(s->grab().save(file)) << file.toStdString();
    }

    ScreenTest::FakeController controller;
};
}  // namespace

TEST_P(AboutScreen, PortraitPutsThePictureAboveTheLines)
{
    auto s = show(480, 690);
    auto* picture = qobject_cast<Artwork*>(s->aboutPicture());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->artworkName(), QLatin1String(variant().picture));
    const QRectF ref = geo(s->referenceArea());
    const QRectF pic = geo(picture);
    const QRectF info = geo(s->informationBlock());
    EXPECT_TRUE(s->referenceArea()->isVisible());
    EXPECT_FALSE(s->referenceAreaHoriz()->isVisible());
    // Top centre and bottom centre of the reference box, each at 0.7 of it.
    EXPECT_NEAR(pic.top(), ref.top(), 0.01);
    EXPECT_NEAR(pic.center().x(), 240, 0.01);
    EXPECT_NEAR(pic.width(), 0.7 * ref.width(), 0.01);
    EXPECT_NEAR(info.bottom(), ref.bottom(), 0.01);
    EXPECT_NEAR(info.center().x(), 240, 0.01);
    EXPECT_NEAR(info.width(), 0.7 * ref.width(), 0.01);
    EXPECT_LE(pic.bottom(), info.top());
    // All the ink of the lines is inside their box.
    const QRect ink = inkOf(s.get());
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(info.toAlignedRect().adjusted(-1, -1, 1, 1).contains(ink));
    save(s.get(), "portrait");
}

// A square screen is landscape: the picture at the left middle, the lines at the right.
TEST_P(AboutScreen, LandscapeAndSquarePutThePictureLeftOfTheLines)
{
    for (const QSize size : {QSize(800, 370), QSize(600, 600)}) {
        SCOPED_TRACE(size.width());
        auto s = show(size.width(), size.height());
        const QRectF ref = geo(s->referenceAreaHoriz());
        const QRectF pic = geo(s->aboutPicture());
        const QRectF info = geo(s->informationBlock());
        EXPECT_TRUE(s->referenceAreaHoriz()->isVisible());
        EXPECT_NEAR(pic.left(), ref.left(), 0.01);
        EXPECT_NEAR(pic.center().y(), ref.center().y(), 0.01);
        EXPECT_NEAR(pic.height(), 0.7 * ref.height(), 0.01);
        EXPECT_NEAR(info.right(), ref.right(), 0.01);
        EXPECT_NEAR(info.center().y(), ref.center().y(), 0.01);
        EXPECT_LE(pic.right(), info.left());
        const QRect ink = inkOf(s.get());
        EXPECT_FALSE(ink.isEmpty());
        EXPECT_TRUE(info.toAlignedRect().adjusted(-1, -1, 1, 1).contains(ink));
        save(s.get(), size.width() == size.height() ? "square" : "landscape");
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, AboutScreen, ::testing::Range(0, 5), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(VARIANTS[info.param].name);
});

// The lines in 0xFFCC66 at 20 pixels on the edition's colour, in both editions; on a small
// screen they are drawn smaller, whole, inside their box.
TEST(AboutLines, TheLinesInTheAboutColourOnEachEditionsBackground)
{
    for (const int background : {0x024984, 0x8C1619}) {
        ScreenTest::FakeController controller;
        controller.background = background;
        auto s = showAbout(VARIANTS[0], &controller, 480, 690);
        EXPECT_EQ(s->backgroundColor(), background);
        const QImage img = s->grab().toImage();
        EXPECT_TRUE(PixelProbe::near(img.pixelColor(5, 685), QColor(QRgb(background)), 1));
        EXPECT_GT(PixelProbe::countNear(img, TEXT, 8, geo(s->informationBlock()).toAlignedRect()), 200);
        EXPECT_EQ(s->informationBlock()->font().pixelSize(), AboutView::FONT_SIZE);
    }
    ScreenTest::FakeController controller;
    auto phone = showAbout(VARIANTS[0], &controller, 480, 690);
    auto small = showAbout(VARIANTS[0], &controller, 240, 300);
    const QRect full = inkOf(phone.get());
    const QRect shrunk = inkOf(small.get());
    // Five text lines (the rights notice has two) of 20-pixel type.
    EXPECT_GT(full.height(), 5 * 20);
    EXPECT_LT(shrunk.height(), full.height());
    EXPECT_TRUE(geo(small->informationBlock()).toAlignedRect().adjusted(-1, -1, 1, 1).contains(shrunk));
}

// The lines come from the resource labels, the build line with the version label and
// number; a missing label gives an empty {0}, and a text the bundle lacks shows its key.
TEST(AboutLines, TheTextsComeFromTheBundleAndTheBuild)
{
    ScreenTest::FakeController controller;
    const Resource& r = Resource::it();
    {
        auto s = showAbout(VARIANTS[1], &controller, 480, 690);
        EXPECT_EQ(s->lines(), QStringList({r.getString("label.aboutDevelopedBy"), r.getString("label.aboutCompanyName"),
                                           r.getString("label.aboutCopyright"),
                                           r.getString("label.aboutBuild", {AboutView::descriptor().versionLabel,
                                                                            AboutView::descriptor().versionNumber})}));
        EXPECT_FALSE(AboutView::descriptor().versionNumber.isEmpty());
    }
    const auto old = AboutView::replaceDescriptor(AboutView::Descriptor{QString(), QStringLiteral("2.3.4")});
    QHash<QString, QString> texts;
    for (const QString& key : r.keys())
        texts.insert(key, r.getString(key));
    QHash<QString, QString> without = texts;
    without.remove(QStringLiteral("label.aboutCompanyName"));
    without.insert(QStringLiteral("label.aboutBuild"), QStringLiteral("[{0}|{1}]"));
    const QHash<QString, QString> bundle = Resource::it().replaceTexts(without);
    {
        auto s = showAbout(VARIANTS[1], &controller, 480, 690);
        EXPECT_EQ(s->lines().at(1), QStringLiteral("label.aboutCompanyName"));
        EXPECT_EQ(s->lines().at(3), QStringLiteral("[|2.3.4]"));
    }
    Resource::it().replaceTexts(bundle);
    AboutView::replaceDescriptor(old);
}

// The title is "toolbar.about" with the configured product name, which config.xml can change
// only for an employee.
TEST(AboutLines, TheTitleNamesTheConfiguredProduct)
{
    ScreenTest::FakeController controller;
    auto s = showAbout(VARIANTS[4], &controller, 480, 690);
    EXPECT_EQ(controller.events.at(0).toolbar(), JRVSuiteToolbarStateIdentity::ABOUT);
    EXPECT_EQ(s->getLabelText(QStringLiteral("topLabel")), QStringLiteral("About Demo"));
    QFile config(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("config.xml")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write("<config baseProductName=\"Acme Prep\"/>");
    config.close();
    Config::it().setEmployee(true);
    auto again = showAbout(VARIANTS[4], &controller, 480, 690);
    EXPECT_EQ(again->getLabelText(QStringLiteral("topLabel")), QStringLiteral("About Acme Prep"));
    Config::it().setEmployee(false);
}
