/*
 * Checks how a UILayout sizes and places its element in an area, and how ViewAspect picks the
 * layouts that fit a window's width-to-height ratio. Elements are children of a screen widget that
 * is never shown, so the checks read exact geometry and the hidden flag. Layouts are rendered
 * repeatedly on the same elements, because a result must not depend on what an earlier render left
 * behind.
 */
#include "view/ScaleModeIdentity.h"
#include "view/UILayout.h"
#include "view/ViewAspect.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
// The first pair is a point in the area and the second a point in the element, both as fractions
// of the size; the layout brings the two points together. With 0.5 throughout, middle lies on
// middle.
const LayoutAlignment CENTRE{0.5, 0.5, 0.5, 0.5};

// The parent owns the element, so the tests never delete it. The exact geometry keeps fractions
// that a widget's whole-pixel geometry would lose.
QWidget* element(QWidget* parent, double w, double h)
{
    auto* e = new QWidget(parent);
    UILayout::setExactGeometry(e, QRectF(0, 0, w, h));
    return e;
}
}

TEST(AspectLayout, ScaleModesAndWorkedValues)
{
    QWidget screen;
    struct Row {
        const ScaleModeIdentity* mode;
        QSizeF element;
        QSizeF area;
        double factor;
        QRectF expected;
    };
    // In the first row the scale is the smaller of 400/200 and 400/100, so 2. That gives 400x200,
    // the factor 0.45 makes it 180x90, and centring leaves 110 and 155. FIT_OUTSIDE takes the
    // larger scale, so x may be negative. An element with no width has no ratio to scale by and
    // keeps its size.
    const std::vector<Row> rows = {
        {ScaleModeIdentity::FIT_INSIDE, {200, 100}, {400, 400}, 0.45, {110, 155, 180, 90}},
        {ScaleModeIdentity::FIT_OUTSIDE, {800, 800}, {480, 800}, 1, {-160, 0, 800, 800}},
        {ScaleModeIdentity::STRETCH, {10, 10}, {480, 800}, 1, {0, 0, 480, 800}},
        {ScaleModeIdentity::FIT_WIDTH, {240, 100}, {480, 800}, 1, {0, 300, 480, 200}},
        {ScaleModeIdentity::FIT_HEIGHT, {100, 400}, {480, 800}, 1, {140, 0, 200, 800}},
        {ScaleModeIdentity::NONE, {100, 50}, {480, 800}, 1, {190, 375, 100, 50}},
        {ScaleModeIdentity::FIT_INSIDE, {0, 50}, {480, 800}, 1, {240, 375, 0, 50}},
        {ScaleModeIdentity::FIT_WIDTH, {0, 0}, {480, 800}, 1, {240, 400, 0, 0}},
    };
    for (const Row& r : rows) {
        QWidget* e = element(&screen, r.element.width(), r.element.height());
        UILayout layout(e, r.mode, CENTRE, r.factor);
        EXPECT_TRUE(e->isHidden()) << r.mode->name().toStdString();
        layout.render(r.area.width(), r.area.height());
        layout.render(r.area.width(), r.area.height());  // renders are idempotent for the fit modes
        EXPECT_EQ(UILayout::exactGeometry(e), r.expected) << r.mode->name().toStdString();
    }
    // The factor applies once per render on top of the mode's size.
    QWidget* e = element(&screen, 200, 100);
    UILayout layout(e, ScaleModeIdentity::FIT_INSIDE, CENTRE, 0.45);
    layout.render(400, 400);
    EXPECT_EQ(UILayout::exactGeometry(e), QRectF(110, 155, 180, 90));
    // The second render starts from 180x90 but fits it to 400x200 again before applying the
    // factor. Applied to the current size alone, the factor would shrink it to 81x40.5.
    layout.render(400, 400);
    EXPECT_EQ(UILayout::exactGeometry(e), QRectF(110, 155, 180, 90));
}

TEST(AspectLayout, ReferenceAreaAndFractionalSizesDoNotDrift)
{
    QWidget screen;
    QWidget* reference = element(&screen, 276.965 * 2, 397.95 * 2);
    QWidget* tile = element(&screen, 276.965, 397.95);
    // The reference comes first because the tile is laid out inside the reference's geometry. In
    // the other order the first pass would use the reference's size before it was fitted.
    QList<UILayout> list{
        UILayout(reference, ScaleModeIdentity::FIT_INSIDE, CENTRE),
        UILayout(tile, ScaleModeIdentity::FIT_INSIDE, LayoutAlignment{0.25, 0.25, 0.5, 0.5}, 0.45, reference)};
    QRectF first;
    for (int i = 0; i < 5; ++i) {
        for (UILayout& l : list)
            l.render(480, 700);
        if (i == 0)
            first = UILayout::exactGeometry(tile);
        EXPECT_EQ(UILayout::exactGeometry(tile), first);
    }
    const QRectF ref = UILayout::exactGeometry(reference);
    EXPECT_NEAR(ref.width(), 480, 1e-9);
    // The reference is 480 wide and the tile has the same proportions, so its width is 0.45 * 480
    // = 216.
    EXPECT_NEAR(first.width(), 0.45 * ref.width() / 2 * 2, 1e-9);  // 0.45 of the largest size that fits
    EXPECT_NEAR(first.center().x(), ref.x() + 0.25 * ref.width(), 1e-9);
    EXPECT_NEAR(first.center().y(), ref.y() + 0.25 * ref.height(), 1e-9);
    // The edges are rounded, not the size, so elements sharing an edge meet without a gap. Here
    // the top is about 22.40 and the bottom 332.76, which gives 333 - 22 = 311 pixels, although
    // the exact height of 310.35 would round to 310.
    EXPECT_EQ(tile->geometry(), QRect(int(std::lround(first.x())), int(std::lround(first.y())),
                                      int(std::lround(first.right())) - int(std::lround(first.x())),
                                      int(std::lround(first.bottom())) - int(std::lround(first.y()))));
}

TEST(AspectLayout, AspectChoiceByRatio)
{
    QWidget screen;
    QWidget* portrait = element(&screen, 10, 20);
    QWidget* landscape = element(&screen, 20, 10);
    QWidget* both = element(&screen, 10, 10);
    // Each aspect covers a range of width divided by height, with the lower bound included and the
    // upper one not. 800x800 gives 1 and falls to the second aspect, while 1200x200 gives 6 and
    // falls to neither.
    QList<ViewAspect> aspects{ViewAspect(0, 1), ViewAspect(1, 6)};
    aspects[0].uiLayoutList() << UILayout(both, ScaleModeIdentity::STRETCH, CENTRE)
                              << UILayout(portrait, ScaleModeIdentity::NONE, CENTRE);
    aspects[1].uiLayoutList() << UILayout(both, ScaleModeIdentity::STRETCH, CENTRE)
                              << UILayout(landscape, ScaleModeIdentity::NONE, CENTRE);
    struct Row {
        double w, h;
        bool portrait, landscape, both;
    };
    // The rows run on the same widgets, so each starts from what the last one left. The final row
    // repeats the first to show that elements come back after sizes that matched no aspect, among
    // them a height of 0.
    const std::vector<Row> rows = {
        {480, 800, true, false, true},    {800, 800, false, true, true},    {800, 480, false, true, true},
        {1260, 200, false, false, false}, {1200, 200, false, false, false}, {480, 0, false, false, false},
        {480, 800, true, false, true},
    };
    for (const Row& r : rows) {
        ViewAspect::apply(aspects, r.w, r.h);
        // The flag is read instead of isVisible(), which would be false for every element because
        // the screen itself is never shown.
        EXPECT_EQ(!portrait->isHidden(), r.portrait) << r.w << "x" << r.h;
        EXPECT_EQ(!landscape->isHidden(), r.landscape) << r.w << "x" << r.h;
        EXPECT_EQ(!both->isHidden(), r.both) << r.w << "x" << r.h;
    }
}
