// The chapter lists on the sample guide: the rows and their marks from the session's
// selection, the title and the Study button from the count, taps that change the model
// first and then tell the controller, and the rows as a person sees them.
#include "LogCapture.h"
#include "SessionScreens.h"
#include "gui/PixelProbe.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/view/ChapterItemRenderer.h"
#include "suite/view/ChapterListModel.h"
#include "suite/view/FCChapterView.h"
#include "suite/view/MCChapterView.h"
#include "suite/view/RNChapterView.h"

#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

using namespace SessionScreens;
using Row = ChapterListModel::Row;

namespace {
CommonModel& model()
{
    return *CommonModel::modelFor(AppModel::it().sessionAppType());
}

QPoint rowCentre(ChapterView& view, int row)
{
    QListView* list = view.chapterList();
    return list->visualRect(list->model()->index(row, 0)).center();
}

void tapRow(ChapterView& view, int row)
{
    QTest::mouseClick(view.chapterList()->viewport(), Qt::LeftButton, {}, rowCentre(view, row));
    ScreenTest::pump(10);
}

struct Variant {
    const char* appType;
    std::function<std::unique_ptr<ChapterView>(ScreenTest::FakeController&)> make;
    const char* itemKey;
};

const Variant VARIANTS[] = {
    {"jrvnalve", [](ScreenTest::FakeController& c) -> std::unique_ptr<ChapterView> { return show<RNChapterView>(c); },
     "studyItem.reviewNotes"},
    {"jrvbresk", [](ScreenTest::FakeController& c) -> std::unique_ptr<ChapterView> { return show<FCChapterView>(c); },
     "studyItem.questions"},
    {"jrvosket", [](ScreenTest::FakeController& c) -> std::unique_ptr<ChapterView> { return show<MCChapterView>(c); },
     "studyItem.questions"},
};

class ChapterList : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { startSession(QLatin1String(VARIANTS[GetParam()].appType)); }
    std::unique_ptr<ChapterView> make() { return VARIANTS[GetParam()].make(controller); }
    QString title(int n) const
    {
        const QString word = Resource::it().getString(QLatin1String(VARIANTS[GetParam()].itemKey));
        return Resource::it().getString(n > 0 ? "toolbar.chaptersSome" : "toolbar.chaptersNone",
                                        {word, QString::number(n)});
    }
    ScreenTest::FakeController controller;
};
}  // namespace

// Each variant lists its own app's chapters; the title counts the items of the ticked ones
// with the app's word, and Study shows only while that count is above 0, keeping its place.
TEST_P(ChapterList, TitleAndStudyFollowTheTickedItems)
{
    auto view = make();
    const QList<ChapterData>& chapters = model().availableChapters();
    ASSERT_GE(chapters.size(), 2);
    ASSERT_EQ(view->chListData().rows().size(), chapters.size());
    for (int i = 0; i < chapters.size(); ++i) {
        const Row& row = view->chListData().rows().at(i);
        EXPECT_EQ(row.id, chapters[i].chapterId());
        EXPECT_EQ(row.cnum, chapters[i].chapterNum());
        EXPECT_EQ(row.title, chapters[i].title());
        EXPECT_FALSE(row.selected);
    }
    EXPECT_EQ(view->toolbarState(), JRVSuiteToolbarStateIdentity::CHAPTERS);
    EXPECT_EQ(view->getViewTitle(), title(0));
    EXPECT_FALSE(view->isButtonVisible(B::STUDY));
    EXPECT_TRUE(view->isButtonVisible(B::CLOSE));
    EXPECT_TRUE(view->includeHiddenButtonInLayout(B::STUDY));

    tapRow(*view, 1);
    tapRow(*view, 0);
    const int n = chapters[0].totalQuestions() + chapters[1].totalQuestions();
    ASSERT_GT(n, 0);
    EXPECT_EQ(view->getViewTitle(), title(n));
    EXPECT_TRUE(view->isButtonVisible(B::STUDY));
    // The model first, in the order of the taps; the command after it; then the toolbar asks again.
    EXPECT_EQ(model().selectedChapters(), (QList<int>{chapters[1].chapterId(), chapters[0].chapterId()}));
    EXPECT_EQ(controller.log,
              (QStringList{"submit select", "changeToolbar chapters", "submit select", "changeToolbar chapters"}));
    EXPECT_TRUE(view->chListData().rows().at(0).selected);
    EXPECT_TRUE(view->chListData().rows().at(1).selected);

    tapRow(*view, 1);
    tapRow(*view, 0);
    EXPECT_EQ(view->getViewTitle(), title(0));
    EXPECT_FALSE(view->isButtonVisible(B::STUDY));
    EXPECT_FALSE(model().selectedChapters().has_value());
    EXPECT_EQ(controller.log.filter("submit"),
              (QStringList{"submit select", "submit select", "submit unselect", "submit unselect"}));
}

INSTANTIATE_TEST_SUITE_P(Apps, ChapterList, ::testing::Range(0, 3), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(VARIANTS[info.param].appType);
});

// A second appearance builds every row again from the model: the ticked chapters come back
// ticked, none twice. Taps outside the rows, and taps while the screen is not the active
// one, change nothing.
TEST(ChapterListTaps, RowsComeBackFromTheModelAndOnlyRowTapsOnAnActiveScreenCount)
{
    startSession("jrvosket");
    ScreenTest::FakeController controller;
    CommonModel& m = model();
    m.selectChapter(m.availableChapters().at(2).chapterId());
    auto view = show<MCChapterView>(controller, QSize(480, 3000));
    EXPECT_EQ(view->chListData().rows().size(), m.availableChapters().size());
    for (int i = 0; i < view->chListData().rows().size(); ++i)
        EXPECT_EQ(view->chListData().rows().at(i).selected, i == 2) << i;

    // Below the last row, and indexes that are no row.
    const QRect last = view->chapterList()->visualRect(
        view->chapterList()->model()->index(int(m.availableChapters().size()) - 1, 0));
    ASSERT_LT(last.bottom() + 20, view->height());
    QTest::mouseClick(view->chapterList()->viewport(), Qt::LeftButton, {}, QPoint(100, last.bottom() + 10));
    view->chapterList_itemClickHandler(-1);
    view->chapterList_itemClickHandler(int(m.availableChapters().size()));
    EXPECT_TRUE(controller.log.isEmpty()) << controller.log.join(", ").toStdString();

    // A screen being replaced takes no tap: the engine would refuse the command that follows.
    view->notifyRemoving();
    tapRow(*view, 0);
    EXPECT_EQ(m.selectedChapters(), QList<int>{m.availableChapters().at(2).chapterId()});
    EXPECT_TRUE(controller.log.isEmpty());
}

// A selection that cannot be stored ends the tap: the error is shown, nothing is submitted,
// the toolbar is not asked again and the row keeps its mark.
TEST(ChapterListTaps, ARefusedSelectionIsShownAndChangesNothing)
{
    startSession("jrvnalve");
    ScreenTest::FakeController controller;
    ShownErrors errors;
    auto view = show<RNChapterView>(controller);
    ModelFixture::runSql(
        "CREATE TRIGGER refuse BEFORE INSERT ON chapter_set BEGIN SELECT RAISE(ABORT, 'refused'); END");
    tapRow(*view, 0);
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown[0].startsWith("ChapterSetData:establish: ")) << errors.shown[0].toStdString();
    EXPECT_TRUE(controller.log.isEmpty());
    EXPECT_FALSE(view->chListData().rows().at(0).selected);
    EXPECT_FALSE(model().selectedChapters().has_value());
    EXPECT_EQ(view->getViewTitle(), Resource::it().getString("toolbar.chaptersNone",
                                                             {Resource::it().getString("studyItem.reviewNotes"), "0"}));
}

// The rows as drawn: the two greys by index, a pressed row as it was, the check mark only on
// a ticked row, every title at the same x, and the rows measured again at a new width.
TEST(ChapterListLook, RowsAlternateTheirGreysAndAPressedRowKeepsItsColour)
{
    startSession("jrvbresk");
    ScreenTest::FakeController controller;
    auto view = show<FCChapterView>(controller, QSize(480, 690));
    tapRow(*view, 1);
    const QImage image = grab(*view, "chapters-portrait");
    const QColor even(ChapterItemRenderer::EVEN_FILL);
    const QColor odd(ChapterItemRenderer::ODD_FILL);
    for (int row = 0; row < 4; ++row) {
        const QRect r = view->chapterList()->visualRect(view->chapterList()->model()->index(row, 0));
        EXPECT_TRUE(PixelProbe::near(image.pixelColor(r.right() - 3, r.bottom() - 2), row % 2 ? odd : even, 1)) << row;
    }
    // The mark is on the ticked row only, in its own column left of the numbers.
    const QColor mark(ChapterItemRenderer::CHECKMARK_COLOR);
    const QRect markColumn(ChapterItemRenderer::MARGIN_LEFT, 0, ChapterItemRenderer::CHECKMARK_SIZE, 0);
    for (int row = 0; row < 3; ++row) {
        const QRect r = view->chapterList()->visualRect(view->chapterList()->model()->index(row, 0));
        const QRect cell(markColumn.left(), r.top(), markColumn.width(), r.height());
        EXPECT_EQ(PixelProbe::countNear(image, mark, 30, cell) > 20, row == 1) << row;
    }
    // Every title starts at the same x, past a number column as wide as "XX.".
    const ChapterItemRenderer::Parts parts = ChapterItemRenderer::layout(view->chapterList()->font(), 480, 200,
                                                                         QStringLiteral("A title"));
    EXPECT_EQ(parts.number.width(), QFontMetrics(view->chapterList()->font()).horizontalAdvance("XX."));
    EXPECT_EQ(parts.title.left(), parts.number.right() + 1 + ChapterItemRenderer::HORIZ_GAP);
    EXPECT_EQ(
        ChapterItemRenderer::layout(view->chapterList()->font(), 480, 200, QStringLiteral("Another")).title.left(),
        parts.title.left());

    // A row held down looks as it did.
    QWidget* viewport = view->chapterList()->viewport();
    const QPoint centre = rowCentre(*view, 2);
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    ScreenTest::pump(10);
    const QImage pressed = grab(*view, "chapters-pressed");
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
    ScreenTest::pump(10);
    const QRect r2 = view->chapterList()->visualRect(view->chapterList()->model()->index(2, 0));
    EXPECT_EQ(pressed.copy(r2), image.copy(r2));

    // Wider, the wrapped titles need fewer lines: the rows are measured again and shrink.
    const auto rowsHeight = [&] {
        int total = 0;
        for (int row = 0; row < view->chListData().rows().size(); ++row)
            total += view->chapterList()->visualRect(view->chapterList()->model()->index(row, 0)).height();
        return total;
    };
    const int before = rowsHeight();
    view->resize(800, 690);
    ScreenTest::pump(250);
    EXPECT_LT(rowsHeight(), before);
    grab(*view, "chapters-wide");
    view->resize(320, 370);
    ScreenTest::pump(250);
    grab(*view, "chapters-small");
}
