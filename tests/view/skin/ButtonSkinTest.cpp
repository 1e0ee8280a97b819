/*
 * Renders skinned buttons and a button bar off screen and compares pixels with the face pictures
 * drawn on their own. A table holds what each skin should show; most tests loop over it, build a
 * button in known font and colours, put it in one state, grab it and probe one point of the face
 * and the caption area. The other tests cover narrow and wide buttons and the bar's selection and
 * signals. Grabs are saved to the output folder for viewing.
 */
#include "view/skin/ButtonSkin.h"
#include "TestPaths.h"
#include "gui/PixelProbe.h"
#include "gui/ScreenTestSupport.h"
#include "view/skin/Artwork.h"
#include "view/skin/SkinnedButton.h"
#include "view/skin/SkinnedButtonBar.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace PixelProbe;

namespace {
const QColor PLATFORM_CAPTION(0xFF00FF);  // the button's own palette, to tell it from a skin's colour
// Pixel size given to the test's buttons; skins that set no size of their own should draw captions
// this tall.
const int PLATFORM_SIZE = 20;

// What one skin is expected to show. The three faces are artwork names, compared with what the
// button really draws.
struct SkinCase {
    const char* name;
    const ButtonSkin* skin;
    const char* up;
    const char* down;
    const char* selected;  // what a checked button shows
    QColor caption;        // invalid: the button's own
    int captionSize;
    bool bold;
    // Whether setChromeColor() should recolour the faces.
    bool tinted;
};

// In every row the selected face is the same picture as the pressed one. Only the bar's button
// skin is expected to ignore the chrome colour.
std::vector<SkinCase> skinCases()
{
    return {
        {"Yellow", YellowButtonSkin::instance(), "Buttons/YellowButton", "Buttons/LtYellowButton",
         "Buttons/LtYellowButton", QColor(0x002B4E), PLATFORM_SIZE, false, true},
        {"Checkmark", CheckmarkButtonSkin::instance(), "Buttons/YellowCheckButton", "Buttons/LtYellowCheckButton",
         "Buttons/LtYellowCheckButton", QColor(0x007F00), 28, true, true},
        {"RedX", RedXButtonSkin::instance(), "Buttons/YellowXButton", "Buttons/LtYellowXButton",
         "Buttons/LtYellowXButton", QColor(0x7F0000), 28, true, true},
        {"Blue", BlueButtonSkin::instance(), "Buttons/BlueButton", "Buttons/LtBlueButton", "Buttons/LtBlueButton",
         QColor(), PLATFORM_SIZE, false, true},
        {"RedXBlue", RedXBlueButtonSkin::instance(), "Buttons/BlueXButton", "Buttons/LtBlueXButton",
         "Buttons/LtBlueXButton", QColor(), PLATFORM_SIZE, false, true},
        {"CheckBlue", CheckBlueButtonSkin::instance(), "Buttons/BlueCheckButton", "Buttons/LtBlueCheckButton",
         "Buttons/LtBlueCheckButton", QColor(), PLATFORM_SIZE, false, true},
        {"BlueButtonBarButton", BlueButtonBarButtonSkin::instance(), "Buttons/BlueButton", "Buttons/LtBlueButton",
         "Buttons/LtBlueButton", QColor(), PLATFORM_SIZE, false, false},
    };
}

// A button wearing `skin` at the natural size of its up face, captioned in the test's own
// colour and size where the skin keeps the button's.
std::unique_ptr<SkinnedButton> makeButton(const ButtonSkin* skin, const QString& caption = QStringLiteral("HH"))
{
    auto b = std::make_unique<SkinnedButton>(skin, caption);
    QFont f = b->font();
    // Font and palette are fixed here so that results do not depend on the platform's defaults.
    f.setPixelSize(PLATFORM_SIZE);
    f.setBold(false);
    b->setFont(f);
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, PLATFORM_CAPTION);
    b->setPalette(pal);
    // QAbstractButton ignores setChecked() on a button that is not checkable, so the selected face
    // would never show.
    b->setCheckable(true);
    // At the natural size the face is not stretched, and the reference picture can be drawn at the
    // same size and compared pixel for pixel.
    b->resize(Artwork(skin->upFace).naturalSize().toSize());
    return b;
}

// Also lets the tests reach picture() where a local variable of that name hides it.
QImage drawn(const char* face, const QSize& size)
{
    return picture(QString::fromLatin1(face), size);
}

// A point of the face above the caption.
QPoint facePoint(const QSize& size)
{
    // For a 200 by 80 button this is (100, 10), while the caption area starts at y = 24.
    return QPoint(size.width() / 2, size.height() / 8);
}

// Where the caption stands: below the faces' corner marks.
QRect captionArea(const QSize& size)
{
    // The height is the remainder, so the area reaches the bottom edge whatever the integer
    // division drops: 85 high starts at 25 and is 60 high.
    return QRect(0, size.height() * 3 / 10, size.width(), size.height() - size.height() * 3 / 10);
}

// Creates the folder if needed and returns it with a trailing slash, so callers only append a file
// name.
QString outputFolder()
{
    const QString folder = TestPaths::outputDir() + QStringLiteral("/skins");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

enum class Face { Up, Down, Selected };

// Sets both flags every time, so the face shown does not depend on the state an earlier grab left
// behind. Callers may ask for faces in any order.
QImage grabIn(SkinnedButton& b, Face face)
{
    b.setChecked(face == Face::Selected);
    b.setDown(face == Face::Down);
    return b.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
}  // namespace

TEST(ButtonSkins, EachSkinShowsItsFacesAndCaption)
{
    const QString folder = outputFolder();
    for (const SkinCase& c : skinCases()) {
        SCOPED_TRACE(c.name);
        auto b = makeButton(c.skin);
        const QSize size = b->size();
        const QPoint at = facePoint(size);
        const std::pair<Face, const char*> faces[] = {
            {Face::Up, c.up}, {Face::Down, c.down}, {Face::Selected, c.selected}};
        for (const auto& [face, picture] : faces) {
            SCOPED_TRACE(picture);
            const QImage grab = grabIn(*b, face);
            grab.save(folder + c.name
                      + (face == Face::Up     ? "-up"
                         : face == Face::Down ? "-down"
                                              : "-selected")
                      + ".png");
            // The reference is the bare picture at the button's size, so a match shows that the
            // right face was chosen and drawn without distortion.
            EXPECT_TRUE(near(grab.pixelColor(at), drawn(picture, size).pixelColor(at), 3))
                << grab.pixelColor(at).name().toStdString();

            const QColor caption = c.caption.isValid() ? c.caption : PLATFORM_CAPTION;
            // More than 40 pixels close to the caption colour show that the text was drawn in it,
            // not just a stray edge pixel.
            EXPECT_GT(countNear(grab, caption, 24, captionArea(size)), 40);
            // A skin with its own caption colour must let nothing of the button's palette colour
            // through. The other skins are expected to use exactly that colour, so the check would
            // not apply.
            if (c.caption.isValid()) {
                EXPECT_EQ(countNear(grab, PLATFORM_CAPTION, 60), 0);
            }
            // "HH" stands as tall as the capitals of its pixel size.
            const QRect ink = boxOf(grab, caption, 60, captionArea(size));
            // The two sizes in the table cannot be confused: 20 allows heights of 13 to 16 pixels,
            // 28 allows 18 to 22.
            EXPECT_GE(ink.height(), c.captionSize * 0.62) << ink.height();
            EXPECT_LE(ink.height(), c.captionSize * 0.82) << ink.height();
        }
        // The probe point must tell the faces apart, otherwise the comparisons above would pass
        // with up and down swapped.
        EXPECT_NE(drawn(c.up, size).pixelColor(at), drawn(c.down, size).pixelColor(at));
        EXPECT_EQ(b->labelFont().bold(), c.bold);
    }
}

TEST(ButtonSkins, AFaceKeepsItsCornerMarkOnAWideButton)
{
    // The check face's round corner mark stays round however wide the button is drawn.
    for (int width : {70, 150, 260}) {
        SCOPED_TRACE(width);
        // The caption is empty because this skin writes it in the same green as the mark, and the
        // box below would enclose both.
        auto b = makeButton(CheckmarkButtonSkin::instance(), QString());
        b->resize(width, 85);
        const QImage grab = grabIn(*b, Face::Up);
        grab.save(outputFolder() + "Checkmark-" + QString::number(width) + ".png");
        const QRect mark = boxOf(grab, QColor(0x007F00), 40);
        ASSERT_FALSE(mark.isEmpty());
        // A mark stretched with the button would grow from width 70 to 260 by about 3.7 times, far
        // outside the allowed 0.8 to 1.2.
        EXPECT_NEAR(double(mark.width()) / mark.height(), 1.0, 0.2) << mark.width() << "x" << mark.height();
        // The mark also has to stay within the leftmost 40 pixels instead of moving along with the
        // width.
        EXPECT_LT(mark.right(), 40);
    }
}

TEST(ButtonSkins, TintFollowsTheChromeColourOnEveryFace)
{
    const Face faces[] = {Face::Up, Face::Down, Face::Selected};
    const QColor chrome(0x6E6E6E);  // half of 0xDD on every channel
    for (const SkinCase& c : skinCases()) {
        SCOPED_TRACE(c.name);
        auto b = makeButton(c.skin);
        const QPoint at = facePoint(b->size());
        // Colours before any tint, kept as the baseline both for the scaled values and for the
        // return to neutral.
        std::map<Face, QColor> own;
        for (Face f : faces)
            own[f] = grabIn(*b, f).pixelColor(at);

        b->setChromeColor(chrome);
        EXPECT_EQ(b->colorized(), c.tinted);
        for (Face f : faces) {
            const QColor tinted = grabIn(*b, f).pixelColor(at);
            // The factor is 110 / 221, about 0.498, so a channel of 200 should come out near 100.
            // An untinted skin must keep its colours, hence 1.0.
            const double k = c.tinted ? 0x6E / double(0xDD) : 1.0;
            EXPECT_NEAR(tinted.red(), own[f].red() * k, 3);
            EXPECT_NEAR(tinted.green(), own[f].green() * k, 3);
            EXPECT_NEAR(tinted.blue(), own[f].blue() * k, 3);
        }
        if (c.tinted)
            grabIn(*b, Face::Up).save(outputFolder() + c.name + "-tinted.png");

        // Back to 0xDDDDDD while only the up face shows: every face has its own colours again,
        // the two not shown at the change included.
        grabIn(*b, Face::Up);
        b->setChromeColor(QColor(SkinnedButton::NEUTRAL_CHROME));
        EXPECT_FALSE(b->colorized());
        // Compared with the colours from before the tint, with a tolerance of 1: a tint applied to
        // already tinted pixels instead of the originals would not come back this close.
        EXPECT_TRUE(near(grabIn(*b, Face::Up).pixelColor(at), own[Face::Up], 1));
        EXPECT_TRUE(near(grabIn(*b, Face::Down).pixelColor(at), own[Face::Down], 1));
        EXPECT_TRUE(near(grabIn(*b, Face::Selected).pixelColor(at), own[Face::Selected], 1));
    }
}

// A disabled button dimmed only its caption, so its face looked as tappable as ever.
TEST(ButtonSkins, ADisabledButtonIsDimmedFaceAndCaption)
{
    for (const SkinCase& c : skinCases()) {
        SCOPED_TRACE(c.name);
        QWidget screen;
        // A white, filled parent gives the dimmed button a known colour to blend with; grabbed
        // alone it would have no such background.
        screen.setAutoFillBackground(true);
        QPalette pal = screen.palette();
        pal.setColor(QPalette::Window, Qt::white);
        screen.setPalette(pal);
        auto b = makeButton(c.skin);
        b->setChecked(false);
        // The parent now owns the button as well as the unique_ptr. That works because b is
        // declared after screen: it is destroyed first and takes itself off the parent's child
        // list.
        b->setParent(&screen);
        screen.resize(b->size());
        const QPoint at = facePoint(b->size());
        const QColor face = screen.grab().toImage().pixelColor(at);
        const int caption = countNear(screen.grab().toImage(), c.caption.isValid() ? c.caption : PLATFORM_CAPTION, 24,
                                      captionArea(b->size()));
        b->setEnabled(false);
        const QImage dimmed = screen.grab().toImage();
        dimmed.save(outputFolder() + c.name + "-disabled.png");
        // Half opacity over white: a channel of 100 becomes (100 + 255) / 2 = 177.
        const QColor halfway((face.red() + 255) / 2, (face.green() + 255) / 2, (face.blue() + 255) / 2);
        EXPECT_TRUE(near(dimmed.pixelColor(at), halfway, 4)) << dimmed.pixelColor(at).name().toStdString();
        // Guards the next check: finding no caption colour on the disabled button means something
        // only if the enabled one showed plenty.
        EXPECT_GT(caption, 40);
        EXPECT_EQ(countNear(dimmed, c.caption.isValid() ? c.caption : PLATFORM_CAPTION, 24, captionArea(b->size())), 0);
    }
}

TEST(ButtonSkins, CaptionTooWideForItsButtonIsDrawnSmallerInside)
{
    auto b = makeButton(RedXButtonSkin::instance(), QStringLiteral("Missed It"));
    // The width the button asks for, at which the caption should fit without shrinking.
    const int natural = b->sizeHint().width();
    b->resize(natural, 85);
    // Limited to the caption area so that the face's corner mark does not enter the box.
    const QRect full = boxOf(grabIn(*b, Face::Up), QColor(0x7F0000), 60, captionArea(b->size()));
    b->resize(natural * 2 / 3, 85);
    const QImage narrow = grabIn(*b, Face::Up);
    narrow.save(outputFolder() + "RedX-narrow.png");
    const QRect fitted = boxOf(narrow, QColor(0x7F0000), 60, captionArea(b->size()));
    EXPECT_LT(fitted.height(), full.height());
    // At least one column stays free on each side; the last column is width - 1, so the ink may
    // reach width - 2.
    EXPECT_GE(fitted.left(), 1);
    EXPECT_LE(fitted.right(), b->width() - 2);
    // The minimum must lie below the preferred width, or a layout would never make the button
    // narrow enough to shrink its caption.
    EXPECT_LT(b->minimumSizeHint().width(), natural);
}

TEST(ButtonBar, SegmentsWearTheBarButtonSkinAndShowTheSelection)
{
    SkinnedButtonBar bar(BlueButtonBarSkin::instance(), {"In Order", "Middle", "Shuffled"});
    bar.resize(600, 50);
    bar.show();
    ScreenTest::pump();
    ASSERT_EQ(bar.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar.segment(i)->skin(), BlueButtonBarButtonSkin::instance()) << i;
    // A new bar has nothing selected, which is reported as -1.
    EXPECT_EQ(bar.selectedIndex(), -1);

    QSignalSpy changes(&bar, &SkinnedButtonBar::selectionChanged);
    bar.setSelectedIndex(2);  // from a stored setting: no notice
    EXPECT_EQ(bar.selectedIndex(), 2);
    EXPECT_EQ(changes.count(), 0);

    const QImage picture = bar.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    picture.save(outputFolder() + "bar-selected-last.png");
    const QSize segment = bar.segment(0)->size();
    const QPoint at = facePoint(segment);
    // The bar's grab is compared with both faces at a segment's size: exactly one segment may show
    // the light one.
    const QColor light = drawn("Buttons/LtBlueButton", segment).pixelColor(at);
    const QColor plain = drawn("Buttons/BlueButton", segment).pixelColor(at);
    // Adding the segment's position turns the point from segment into bar coordinates.
    EXPECT_TRUE(near(picture.pixelColor(bar.segment(2)->pos() + at), light, 3));
    EXPECT_TRUE(near(picture.pixelColor(bar.segment(0)->pos() + at), plain, 3));
    EXPECT_TRUE(near(picture.pixelColor(bar.segment(1)->pos() + at), plain, 3));

    QTest::mouseClick(bar.segment(0), Qt::LeftButton);
    EXPECT_EQ(bar.selectedIndex(), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 0);
    QTest::mouseClick(bar.segment(0), Qt::LeftButton);  // the selected one again: no change
    EXPECT_EQ(bar.selectedIndex(), 0);
    EXPECT_EQ(changes.count(), 1);

    bar.setSelectedIndex(-1);
    EXPECT_EQ(bar.selectedIndex(), -1);
    // The total of 2 proves two things: the reset to -1 sent no signal, and a click on segment 0
    // counts as a change again.
    QTest::mouseClick(bar.segment(0), Qt::LeftButton);  // picked again after a reset from code
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(bar.labels(), QStringList({"In Order", "Middle", "Shuffled"}));
}
