// The setup screens on the sample guide: the spinners on the stored font, the two copies of
// every control in step, each person's choice written once and nothing else, the progress
// reset with its flags, the final exam's switch, and both arrangements as drawn.
#include "BrokenFiles.h"
#include "LogCapture.h"
#include "SessionScreens.h"

#include "IdentityAliases.h"
#include "Resource.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/CommonModel.h"
#include "suite/model/FCModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/FCSetupView.h"
#include "suite/view/FESetupView.h"
#include "suite/view/MCSetupView.h"
#include "suite/view/RNSetupView.h"
#include "view/SpinnerList.h"
#include "view/ToggleSwitch.h"
#include "view/skin/Artwork.h"
#include "view/skin/SkinnedButton.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

using namespace SessionScreens;

namespace {
// Every write to app_setting from here on, as "key=value" in order.
void recordWrites()
{
    ModelFixture::runSql("CREATE TABLE writes (id INTEGER PRIMARY KEY AUTOINCREMENT, entry TEXT)");
    for (const char* what : {"INSERT", "UPDATE"})
        ModelFixture::runSql(QStringLiteral("CREATE TRIGGER log_%1 AFTER %1 ON app_setting BEGIN INSERT INTO writes "
                                            "(entry) VALUES (NEW.setting_key || '=' || NEW.setting_value); END")
                                 .arg(QLatin1String(what)));
}

QStringList writes()
{
    return ModelFixture::rowsOf("SELECT entry FROM writes ORDER BY id");
}

void pick(SpinnerList* spinner, int index)
{
    QTest::mouseClick(spinner->viewport(), Qt::LeftButton, {}, spinner->visualItemRect(spinner->item(index)).center());
    ScreenTest::pump(10);
}

QStringList storedStates(const QuestionTypeIdentity* type)
{
    const int typeId = QuestionTypeSet::it().fetchByIdentity(type)->typeId();
    return ModelFixture::rowsOf(QStringLiteral("SELECT DISTINCT qm.data_value FROM question_metadata qm JOIN "
                                               "question_reference qr ON qr.question_id = qm.question_id WHERE "
                                               "qr.question_type_id = %1 ORDER BY 1")
                                    .arg(typeId));
}
}  // namespace

// The entries are exactly the font names and sizes the pages look up; the stored family
// selects its entry on both copies, a stored size that is no entry moves neither, and showing
// the screen writes nothing.
TEST(Setup, SpinnersShowTheStoredFontAndShowingWritesNothing)
{
    startSession("jrvnalve");
    AppModel::it().saveAppSetting(Setting::FONT_FAMILY, "Georgia");
    AppModel::it().saveAppSetting(Setting::FONT_SIZE, "large");
    recordWrites();
    ScreenTest::FakeController controller;
    auto view = show<RNSetupView>(controller);
    EXPECT_EQ(view->fontNames(), (QStringList{"Arial", "Courier New", "Georgia"}));
    EXPECT_EQ(view->fontSizes(), (QStringList{"Small", "Medium", "Large", "X-Large", "XX-Large"}));
    for (SpinnerList* s : {view->fontNameSpinnerVert(), view->fontNameSpinnerHoriz()}) {
        EXPECT_EQ(s->entries(), view->fontNames());
        EXPECT_EQ(s->selectedIndex(), 2);
    }
    // "large" is not "Large": compared as exact text.
    for (SpinnerList* s : {view->fontSizeSpinnerVert(), view->fontSizeSpinnerHoriz()})
        EXPECT_EQ(s->selectedIndex(), -1);
    EXPECT_EQ(view->toolbarState(), JRVSuiteToolbarStateIdentity::SETUP);
    EXPECT_EQ(view->backgroundColor(), controller.background);
    // The wide picture in the tall arrangement, the tall one in the wide.
    EXPECT_EQ(view->findChild<Artwork*>("placeholderVert")->artworkName(), "RN/SetupHorizontal");
    EXPECT_EQ(view->findChild<Artwork*>("placeholderHoriz")->artworkName(), "RN/SetupVertical");
    EXPECT_TRUE(writes().isEmpty()) << writes().join(", ").toStdString();
}

// Nothing stored: the spinners show the settings' fallback texts, still without a write.
TEST(Setup, WithNothingStoredTheFallbacksShow)
{
    startSession("jrvbresk");
    recordWrites();
    ScreenTest::FakeController controller;
    auto view = show<FCSetupView>(controller);
    EXPECT_EQ(view->fontNameSpinnerVert()->selectedEntry(), AppModel::settingFallback("fontFamily"));
    EXPECT_EQ(view->fontSizeSpinnerHoriz()->selectedEntry(), AppModel::settingFallback("fontSize"));
    EXPECT_TRUE(writes().isEmpty());
}

// A person's pick on one copy writes that setting once; the other copy follows without a
// write, and the other list does not move.
TEST(Setup, APickWritesOnceAndTheOtherCopyFollows)
{
    startSession("jrvosket");
    ScreenTest::FakeController controller;
    auto view = show<MCSetupView>(controller);
    recordWrites();
    const int size = view->fontSizeSpinnerVert()->selectedIndex();
    pick(view->fontNameSpinnerVert(), 1);
    EXPECT_EQ(writes(), QStringList{"fontFamily=Courier New"});
    EXPECT_EQ(view->fontName(), "Courier New");
    EXPECT_EQ(view->fontNameSpinnerHoriz()->selectedIndex(), 1);
    EXPECT_EQ(view->fontSizeSpinnerVert()->selectedIndex(), size);
    EXPECT_EQ(view->fontSizeSpinnerHoriz()->selectedIndex(), size);
    // The entry already chosen: no change, no write.
    pick(view->fontNameSpinnerVert(), 1);
    pick(view->fontSizeSpinnerHoriz(), 4);
    EXPECT_EQ(writes(), (QStringList{"fontFamily=Courier New", "fontSize=XX-Large"}));
    EXPECT_EQ(view->fontSizeSpinnerVert()->selectedIndex(), 4);
    EXPECT_TRUE(controller.log.isEmpty());
}

namespace {
struct Reset {
    const char* appType;
    const QuestionTypeIdentity* const* type;
    std::function<std::unique_ptr<SetupView>(ScreenTest::FakeController&, QSize)> make;
    QList<const JRVSuiteAppSettingIdentity* const*> flags;
};

template <typename Screen>
std::unique_ptr<SetupView> make(ScreenTest::FakeController& c, QSize size)
{
    return show<Screen>(c, size);
}

const Reset RESETS[] = {
    {"jrvnalve", &QType::REVIEWNOTE, &make<RNSetupView>, {&Setting::RN_INSTRUCTIONS_SHOWN}},
    {"jrvbresk", &QType::SINGLE_ANSWER, &make<FCSetupView>, {&Setting::FC_INSTRUCTIONS_SHOWN}},
    {"jrvosket",
     &QType::MULTIPLE_CHOICE,
     &make<MCSetupView>,
     {&Setting::MC_STUDY_INSTRUCTIONS_SHOWN, &Setting::MC_REVIEW_INSTRUCTIONS_SHOWN}},
};

class SetupReset : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        startSession(QLatin1String(p().appType));
        CommonModel& m = *CommonModel::modelFor(AppModel::it().sessionAppType());
        m.selectChapter(m.availableChapters().first().chapterId());
        m.beginStudy(JRVSuiteQuestionStateIdentity::ALL);
        m.setSelectedAnswerId(-1);
        m.moveToNextQuestion();
        for (const auto* flag : p().flags)
            AppModel::it().saveAppSetting(*flag, "true");
    }
    const Reset& p() const { return RESETS[GetParam()]; }
    ScreenTest::FakeController controller;
};
}  // namespace

// The reset saves the app's instruction flags as "false" and every stored state of its type
// as unseen, in that order, and disables both reset buttons for the rest of the visit.
TEST_P(SetupReset, FlagsAndStatesAreResetAndBothButtonsDisabled)
{
    auto view = p().make(controller, QSize(480, 690));
    EXPECT_EQ(view->resetButtonVert()->text(), "Reset\nDecks");
    EXPECT_EQ(view->toggleVert(), nullptr);
    ASSERT_NE(storedStates(*p().type), QStringList{"U"});
    recordWrites();
    QTest::mouseClick(view->resetButtonVert(), Qt::LeftButton);
    ScreenTest::pump(10);
    QStringList expected;
    for (const auto* flag : p().flags)
        expected << (*flag)->name() + "=false";
    EXPECT_EQ(writes(), expected);
    EXPECT_EQ(storedStates(*p().type), QStringList{"U"});
    EXPECT_FALSE(view->resetButtonVert()->isEnabled());
    EXPECT_FALSE(view->resetButtonHoriz()->isEnabled());
    grab(*view, QStringLiteral("setup-%1-after-reset-portrait").arg(QLatin1String(p().appType)));
    view->resize(800, 370);
    ScreenTest::pump(20);
    EXPECT_TRUE(view->horizGroup()->isVisible());
    EXPECT_FALSE(view->vertGroup()->isVisible());
    grab(*view, QStringLiteral("setup-%1-after-reset-landscape").arg(QLatin1String(p().appType)));
    // Tapping the disabled copy does nothing more.
    QTest::mouseClick(view->resetButtonHoriz(), Qt::LeftButton);
    EXPECT_EQ(writes(), expected);
    // The next visit is a new screen, enabled again.
    auto next = p().make(controller, QSize(480, 690));
    EXPECT_TRUE(next->resetButtonVert()->isEnabled());
    EXPECT_TRUE(next->resetButtonHoriz()->isEnabled());
}

// A reset that cannot be stored changes nothing: the flags stay, the error shows and both
// buttons stay enabled.
TEST_P(SetupReset, AFailedResetChangesNothing)
{
    ShownErrors errors;
    auto view = p().make(controller, QSize(480, 690));
    const QStringList states = storedStates(*p().type);
    ModelFixture::runSql(
        "CREATE TRIGGER refuse BEFORE UPDATE ON question_metadata BEGIN SELECT RAISE(ABORT, 'no'); END");
    QTest::mouseClick(view->resetButtonVert(), Qt::LeftButton);
    ScreenTest::pump(10);
    ASSERT_EQ(errors.shown.size(), 1);
    for (const auto* flag : p().flags)
        EXPECT_EQ(AppModel::it().getAppSetting(*flag), "true");
    EXPECT_EQ(storedStates(*p().type), states);
    EXPECT_TRUE(view->resetButtonVert()->isEnabled());
    EXPECT_TRUE(view->resetButtonHoriz()->isEnabled());
}

// A reset whose commit the database's files themselves refuse (the file and its write-ahead
// log, which a commit writes) was shown in the engine's words ("disk I/O error"); it reads as
// every other write that cannot be saved, and changes nothing.
TEST_P(SetupReset, AResetTheDatabaseFileRefusesIsToldAsEveryUnsavedWrite)
{
    ShownErrors errors;
    auto view = p().make(controller, QSize(480, 690));
    const QStringList states = storedStates(*p().type);
    const QString file = QFileInfo(UserDB::it().filePath()).absoluteFilePath();
    {
        const BrokenFiles::Unwritable refusing(file);
        const BrokenFiles::Unwritable refusingLog(file + QStringLiteral("-wal"));
        if (!refusing.holds() || !refusingLog.holds())
            GTEST_SKIP() << "the database file cannot be made to refuse writes here";
        QTest::mouseClick(view->resetButtonVert(), Qt::LeftButton);
        ScreenTest::pump(10);
    }
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(
        errors.shown.first().endsWith(Resource::it().getString(QStringLiteral("error.userDBNotWritable"), {file})))
        << errors.shown.first().toStdString();
    for (const auto* flag : p().flags)
        EXPECT_EQ(AppModel::it().getAppSetting(*flag), "true");
    EXPECT_EQ(storedStates(*p().type), states);
    EXPECT_TRUE(view->resetButtonVert()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Apps, SetupReset, ::testing::Range(0, 3), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(RESETS[info.param].appType);
});

// A flash-card session on its fifth card: the reset makes every card of the session unseen in
// memory too and goes back to the first card.
TEST(Setup, AResetMidStudySendsTheSessionBackToItsFirstCard)
{
    startSession("jrvbresk");
    FCModel& m = FCModel::it();
    m.selectChapter(m.availableChapters().first().chapterId());
    m.beginStudy(JRVSuiteQuestionStateIdentity::ALL);
    ASSERT_GE(m.sessionQuestionCount(), 5);
    for (int i = 0; i < 4; ++i) {
        m.setSelectedAnswerId(i % 2 ? -1 : 1);
        m.moveToNextQuestion();
    }
    ASSERT_EQ(m.currentQuestionIndex(), 4);
    ScreenTest::FakeController controller;
    auto view = show<FCSetupView>(controller);
    view->resetButton_clickHandler();
    EXPECT_EQ(m.currentQuestionIndex(), 0);
    const QMap<QString, int> totals = m.sessionQuestionStateTotals();
    EXPECT_EQ(totals["U"], m.sessionQuestionCount());
    EXPECT_EQ(storedStates(QType::SINGLE_ANSWER), QStringList{"U"});
}

// The final exam's switch in place of the reset: on writes the option and both exam
// instruction flags, off the option alone; the other copy follows; the arrangements by aspect.
TEST(Setup, TheFinalExamSwitchWritesItsRowsAndBothCopiesAgree)
{
    startSession("jrvtemric");
    ScreenTest::FakeController controller;
    auto view = show<FESetupView>(controller, QSize(480, 690));
    EXPECT_EQ(view->resetButtonVert(), nullptr);
    ASSERT_NE(view->toggleVert(), nullptr);
    EXPECT_FALSE(view->toggleVert()->isChecked());
    EXPECT_FALSE(view->toggleHoriz()->isChecked());
    EXPECT_TRUE(view->vertGroup()->isVisible());
    EXPECT_FALSE(view->horizGroup()->isVisible());
    recordWrites();
    QTest::mouseClick(view->toggleVert(), Qt::LeftButton);
    ScreenTest::pump(10);
    EXPECT_EQ(writes(), (QStringList{"immediateAnswer=true", "feStudyInstructionsShown=false",
                                     "feReviewInstructionsShown=false"}));
    EXPECT_TRUE(FEModel::it().showAnswerImmediately());
    EXPECT_TRUE(view->toggleHoriz()->isChecked());
    grab(*view, "setup-fe-portrait");

    // A square screen is landscape.
    view->resize(600, 600);
    ScreenTest::pump(20);
    EXPECT_TRUE(view->horizGroup()->isVisible());
    EXPECT_FALSE(view->vertGroup()->isVisible());
    QTest::mouseClick(view->toggleHoriz(), Qt::LeftButton);
    ScreenTest::pump(10);
    EXPECT_EQ(writes().mid(3), QStringList{"immediateAnswer=false"});
    EXPECT_FALSE(view->toggleVert()->isChecked());
    grab(*view, "setup-fe-square");
    // The group keeps its design size where the screen holds it, centred.
    view->resize(800, 370);
    ScreenTest::pump(20);
    EXPECT_EQ(view->horizGroup()->size(),
              QSize(SetupView::LANDSCAPE_MAX_DIMENSION, SetupView::SPINNER_LANDSCAPE_HEIGHT));
    EXPECT_EQ(view->horizGroup()->geometry().center(), view->rect().center());
    grab(*view, "setup-fe-landscape");
}
