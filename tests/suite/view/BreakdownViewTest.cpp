// The breakdowns on the sample guide: the counts of the session's chapters on their buttons
// as the rows of user.db have them, the buttons enabled by count, the study order, the new
// session after a study, and the screen as drawn at the sizes it is designed for.
#include "LogCapture.h"
#include "SessionScreens.h"
#include "gui/PixelProbe.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/FCBreakdownView.h"
#include "suite/view/MCBreakdownView.h"
#include "suite/view/RNBreakdownView.h"
#include "view/skin/SkinnedButton.h"
#include "view/skin/SkinnedButtonBar.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace SessionScreens;

namespace {
CommonModel& model()
{
    return *CommonModel::modelFor(AppModel::it().sessionAppType());
}

QString text(const char* key)
{
    return Resource::it().getString(QLatin1String(key));
}

// Ticks the first two chapters and stores the given states on their first questions of the
// type, in order.
QList<int> chaptersWithStates(const QuestionTypeIdentity* type, const QStringList& states)
{
    CommonModel& m = model();
    const QList<int> chapters{m.availableChapters().at(0).chapterId(), m.availableChapters().at(1).chapterId()};
    for (int id : chapters)
        m.selectChapter(id);
    const int typeId = QuestionTypeSet::it().fetchByIdentity(type)->typeId();
    const QStringList ids = ModelFixture::rowsOf(QStringLiteral("SELECT question_id FROM question_reference WHERE "
                                                                "question_type_id = %1 AND chapter_id IN (%2, %3) "
                                                                "ORDER BY question_id")
                                                     .arg(typeId)
                                                     .arg(chapters[0])
                                                     .arg(chapters[1]));
    for (int i = 0; i < states.size(); ++i)
        ModelFixture::runSql(QStringLiteral("INSERT INTO question_metadata (question_id, metadata_id, data_value) "
                                            "VALUES (%1, (SELECT id FROM metadata WHERE tag_name = 'State'), '%2')")
                                 .arg(ids.at(i), states[i]));
    return chapters;
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    ScreenTest::pump(10);
}
}  // namespace

TEST(BreakdownPadding, MoreLeadingSpacesForLongerCounts)
{
    const struct {
        int count;
        int spaces;
    } cases[] = {{0, 6},    {9, 6},     {10, 8},    {99, 8},     {100, 10},
                 {999, 10}, {1000, 12}, {9999, 12}, {10000, 14}, {123456, 14}};
    for (const auto& c : cases)
        EXPECT_EQ(FCBreakdownView::getPadding(c.count), QString(c.spaces, ' ')) << c.count;
}

// Review notes: the literal captions with All = seen + unseen, each button enabled while its
// count is above 0.
TEST(Breakdown, ReviewNotesCountSeenAndUnseen)
{
    startSession("jrvnalve");
    ScreenTest::FakeController controller;
    const QList<int> chapters = chaptersWithStates(QType::REVIEWNOTE, {"S", "S", "S"});
    const QMap<QString, int> stored = storedTotals(chapters, QType::REVIEWNOTE);
    auto view = show<RNBreakdownView>(controller);
    const int seen = stored["S"];
    ASSERT_EQ(seen, 3);
    const int unseen = stored["U"];
    EXPECT_EQ(view->btnSeen()->text(), "Seen: 3");
    EXPECT_EQ(view->btnUnseen()->text(), "Unseen: " + QString::number(unseen));
    EXPECT_EQ(view->btnAll()->text(), "All: " + QString::number(seen + unseen));
    EXPECT_TRUE(view->btnSeen()->isEnabled());
    EXPECT_EQ(view->btnUnseen()->isEnabled(), unseen > 0);
    EXPECT_EQ(view->toolbarState(), JRVSuiteToolbarStateIdentity::BREAKDOWN);
    EXPECT_EQ(view->getViewTitle(), text("toolbar.breakdown"));

    // A count button builds the set of its questions, then the study begins.
    click(view->btnSeen());
    EXPECT_EQ(model().sessionQuestionCount(), 3);
    EXPECT_EQ(controller.log, QStringList{"submit next"});
}

namespace {
struct Ordered {
    const char* appType;
    const QuestionTypeIdentity* const* type;
    std::function<std::unique_ptr<OrderedBreakdownView>(ScreenTest::FakeController&)> make;
    const char* good;
    const char* bad;
    const char* shuffled;
    bool padded;
};

const Ordered ORDERED[] = {
    {"jrvbresk", &QType::SINGLE_ANSWER,
     [](ScreenTest::FakeController& c) -> std::unique_ptr<OrderedBreakdownView> { return show<FCBreakdownView>(c); },
     "button.good", "button.bad", "button.shuffled", true},
    {"jrvosket", &QType::MULTIPLE_CHOICE,
     [](ScreenTest::FakeController& c) -> std::unique_ptr<OrderedBreakdownView> { return show<MCBreakdownView>(c); },
     "button.correct", "button.incorrect", "button.random", false},
};

class OrderedBreakdown : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { startSession(QLatin1String(ORDERED[GetParam()].appType)); }
    const Ordered& p() const { return ORDERED[GetParam()]; }
    ScreenTest::FakeController controller;
};
}  // namespace

// Flash cards and multiple choice: the counts by state, the good and bad captions padded on
// flash cards only, both copies of each button alike, a question seen but not answered only
// in All, and the order bar on the stored order without a write.
TEST_P(OrderedBreakdown, CountsOnBothCopiesAndTheStoredOrder)
{
    const QList<int> chapters = chaptersWithStates(*p().type, {"C", "C", "I", "S"});
    const QMap<QString, int> stored = storedTotals(chapters, *p().type);
    AppModel::it().saveAppSetting(Setting::QUESTION_SET_SORT_ORDER, "shuffled");
    const QStringList settings = settingRows();
    auto view = p().make(controller);
    EXPECT_EQ(settingRows(), settings);

    const int total = stored["U"] + stored["S"] + stored["C"] + stored["I"];
    const QString pad2 = p().padded ? QString(6, ' ') : QString();
    EXPECT_EQ(view->goodLabel(), pad2 + text(p().good) + ": 2");
    EXPECT_EQ(view->badLabel(), pad2 + text(p().bad) + ": 1");
    EXPECT_EQ(view->unseenLabel(), text("button.unseen") + ": " + QString::number(stored["U"]));
    EXPECT_EQ(view->allLabel(), text("button.all") + ": " + QString::number(total));
    const QString labels[] = {view->goodLabel(), view->badLabel(), view->unseenLabel(), view->allLabel()};
    const bool enabled[] = {true, true, stored["U"] > 0, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view->vertButton(i)->text(), labels[i]) << i;
        EXPECT_EQ(view->horizButton(i)->text(), labels[i]) << i;
        EXPECT_EQ(view->vertButton(i)->isEnabled(), enabled[i]) << i;
        EXPECT_EQ(view->horizButton(i)->isEnabled(), enabled[i]) << i;
    }
    EXPECT_EQ(view->buttonNames(), (QStringList{text("button.inOrder"), text(p().shuffled)}));
    EXPECT_EQ(view->orderBar()->labels(), view->buttonNames());
    EXPECT_TRUE(view->isShuffled());
    EXPECT_EQ(view->orderBar()->selectedIndex(), 1);
}

// The order is written once per pick of the other segment, and the flash-card and multiple-
// choice breakdowns share it; nothing is submitted.
TEST_P(OrderedBreakdown, PickingTheOtherOrderWritesItOnce)
{
    chaptersWithStates(*p().type, {});
    auto view = p().make(controller);
    // Never chosen: the setting's fallback, which is not "shuffled".
    EXPECT_EQ(view->orderBar()->selectedIndex(), 0);
    LogCapture log;
    const auto orderRows = [] {
        return ModelFixture::rowsOf("SELECT setting_value FROM app_setting WHERE setting_key = 'questionSetSortOrder'");
    };
    click(view->orderBar()->segment(0));
    EXPECT_TRUE(orderRows().isEmpty());
    click(view->orderBar()->segment(1));
    EXPECT_EQ(orderRows(), QStringList{"shuffled"});
    click(view->orderBar()->segment(0));
    EXPECT_EQ(orderRows(), QStringList{"sequential"});
    click(view->orderBar()->segment(1));
    EXPECT_TRUE(controller.log.isEmpty());
    // The next breakdown of either app comes up shuffled, and so does the next study.
    auto other = ORDERED[1 - GetParam()].make(controller);
    EXPECT_EQ(other->orderBar()->selectedIndex(), 1);
    click(view->vertButton(3));
    EXPECT_EQ(controller.log, QStringList{"submit next"});
    EXPECT_GT(model().sessionQuestionCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Apps, OrderedBreakdown, ::testing::Range(0, 2), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(ORDERED[info.param].appType);
});

// A count of 0 cannot start a study: its button is disabled, and a call past that rule shows
// the model's refusal and submits nothing.
TEST(Breakdown, AnEmptyStudyIsRefusedAndShown)
{
    startSession("jrvosket");
    ScreenTest::FakeController controller;
    ShownErrors errors;
    chaptersWithStates(QType::MULTIPLE_CHOICE, {});
    auto view = show<MCBreakdownView>(controller);
    EXPECT_FALSE(view->vertButton(0)->isEnabled());
    view->btnGood_clickHandler();
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown[0].startsWith("QuestionSetData:initialize: ")) << errors.shown[0].toStdString();
    EXPECT_EQ(model().sessionQuestionCount(), 0);
    EXPECT_TRUE(controller.log.isEmpty());
}

// Back from a study the breakdown ends it and opens a new session on the same chapters before
// it counts; without a study in between it starts none. When the new session cannot be
// stored, user.db and the models stay as at the last save, the error shows, no button can
// start a study, and the next appearance tries again.
TEST(Breakdown, BackFromAStudyANewSessionOnTheSameChapters)
{
    startSession("jrvbresk");
    ScreenTest::FakeController controller;
    ShownErrors errors;
    const QList<int> chapters = chaptersWithStates(QType::SINGLE_ANSWER, {});
    CommonModel& m = model();
    m.beginStudy(Q::ALL);
    m.setSelectedAnswerId(-1);
    ASSERT_TRUE(AppModel::it().saveAppState({}));
    const int studied = AppModel::it().sessionId();
    const QStringList sessions = ModelFixture::rowsOf("SELECT id, finish_time FROM session ORDER BY id");

    ModelFixture::runSql(
        "CREATE TRIGGER refuse BEFORE INSERT ON chapter_set BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto failed = show<FCBreakdownView>(controller);
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown[0].startsWith("ChapterSetData:establish: ")) << errors.shown[0].toStdString();
    EXPECT_EQ(ModelFixture::rowsOf("SELECT id, finish_time FROM session ORDER BY id"), sessions);
    EXPECT_EQ(AppModel::it().sessionId(), studied);
    EXPECT_GT(m.sessionQuestionCount(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(failed->vertButton(i)->isEnabled()) << i;
    failed.reset();
    // Inside a step of the app the same fault showed here and again as the controller's
    // "step not saved": the controller tells it, with its cause, and goes back to the last
    // save, so the breakdown only logs it.
    {
        LogCapture log;
        UserDB::it().beginStep();
        auto inStep = show<FCBreakdownView>(controller);
        EXPECT_TRUE(UserDB::it().stepWriteFailed());
        UserDB::it().endStep();
        EXPECT_EQ(errors.shown.size(), 1);
        EXPECT_TRUE(log.contains("[FCBreakdownView:onWillAppear] No new session: [ChapterSetData:establish]"))
            << log.lines().join('\n').toStdString();
        EXPECT_EQ(AppModel::it().sessionId(), studied);
        EXPECT_FALSE(inStep->vertButton(3)->isEnabled());
    }

    ModelFixture::runSql("DROP TRIGGER refuse");
    auto view = show<FCBreakdownView>(controller);
    const int fresh = AppModel::it().sessionId();
    EXPECT_NE(fresh, studied);
    EXPECT_EQ(m.selectedChapters(), chapters);
    EXPECT_EQ(m.sessionQuestionCount(), 0);
    EXPECT_EQ(
        ModelFixture::rowsOf(QStringLiteral("SELECT COUNT(*) FROM question_set WHERE session_id = %1").arg(studied)),
        QStringList{"0"});
    EXPECT_NE(ModelFixture::rowsOf(QStringLiteral("SELECT finish_time FROM session WHERE id = %1").arg(studied)),
              QStringList{"0"});
    // The card put on the bad pile counts.
    EXPECT_EQ(view->badLabel(), FCBreakdownView::getPadding(1) + text("button.bad") + ": 1");
    view.reset();
    // Back from setup: no study in between, no new session.
    auto again = show<FCBreakdownView>(controller);
    EXPECT_EQ(AppModel::it().sessionId(), fresh);
}

namespace {
struct Size {
    QSize screen;
    QSize button;
    bool row;
};
}  // namespace

// As drawn: the light grey of both editions behind the buttons, the count buttons at 280 x 100
// times the shorter side over 480, the column below a ratio of 1 and the row from 1 (a square
// screen too small for the row at that scale has it give way: no size to check there).
TEST(BreakdownLook, BackgroundAndButtonSizesByTheShorterSide)
{
    startSession("jrvosket");
    chaptersWithStates(QType::MULTIPLE_CHOICE, {"C", "I"});
    const Size sizes[] = {{{480, 800}, {280, 100}, false},
                          {{720, 1280}, {420, 150}, false},
                          {{1280, 720}, {420, 150}, true},
                          {{800, 480}, {280, 100}, true},
                          {{600, 600}, {}, true}};
    for (int colour : {0x024984, 0x8C1619}) {
        for (const Size& s : sizes) {
            ScreenTest::FakeController controller;
            controller.background = colour;
            auto view = show<MCBreakdownView>(controller, s.screen);
            ScreenTest::pump(20);
            const QString name = QStringLiteral("breakdown-%1x%2-%3")
                                     .arg(s.screen.width())
                                     .arg(s.screen.height())
                                     .arg(colour, 6, 16, QLatin1Char('0'));
            const QImage image = grab(*view, name);
            EXPECT_EQ(image.pixelColor(3, 3), QColor(0xF0F0F0)) << name.toStdString();
            EXPECT_EQ(image.pixelColor(s.screen.width() - 3, s.screen.height() - 3), QColor(0xF0F0F0));
            EXPECT_EQ(view->scale(), std::min(s.screen.width(), s.screen.height()) / 480.0);
            EXPECT_EQ(view->horizButtons()->isVisible(), s.row) << name.toStdString();
            EXPECT_EQ(view->vertButtons()->isVisible(), !s.row) << name.toStdString();
            for (int i = 0; i < 4; ++i) {
                SkinnedButton* b = s.row ? view->horizButton(i) : view->vertButton(i);
                if (s.button.isValid()) {
                    EXPECT_EQ(b->size(), s.button) << name.toStdString() << " " << i;
                }
                EXPECT_TRUE(view->rect().contains(QRect(b->mapTo(view.get(), QPoint(0, 0)), b->size())));
                // The face is drawn at the button's place.
                const QRect face(b->mapTo(view.get(), QPoint(0, 0)), b->size());
                EXPECT_NE(image.pixelColor(face.center() + QPoint(0, face.height() / 4)), QColor(0xF0F0F0));
            }
            // The copies of one count share one place in the layout: the column's buttons are one
            // above the other, the row's two a row.
            SkinnedButton* first = s.row ? view->horizButton(0) : view->vertButton(0);
            SkinnedButton* second = s.row ? view->horizButton(1) : view->vertButton(1);
            EXPECT_EQ(first->y() == second->y(), s.row);
        }
    }
}

// Review notes: three buttons, each scaled by the shorter side.
TEST(BreakdownLook, ReviewNotesButtonsScaleWithTheScreen)
{
    startSession("jrvnalve");
    chaptersWithStates(QType::REVIEWNOTE, {"S"});
    for (const Size& s : {Size{{480, 690}, {280, 100}, false}, Size{{720, 1280}, {420, 150}, false}}) {
        ScreenTest::FakeController controller;
        auto view = show<RNBreakdownView>(controller, s.screen);
        grab(*view, QStringLiteral("breakdown-rn-%1x%2").arg(s.screen.width()).arg(s.screen.height()));
        for (SkinnedButton* b : {view->btnSeen(), view->btnUnseen(), view->btnAll()})
            EXPECT_EQ(b->size(), s.button);
    }
}
