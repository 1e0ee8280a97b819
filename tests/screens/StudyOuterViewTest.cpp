// The outer study screens as the shell and the engine see them: which navigator a press
// runs in, the page class that comes next, and the queries without a page.
#include "BuildSettings.h"
#include "LogCapture.h"
#include "gui/ScreenTestSupport.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/Config.h"
#include "suite/model/AppModel.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/FCOuterView.h"
#include "suite/view/FEOuterView.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "suite/view/MCOuterView.h"
#include "suite/view/RNOuterView.h"
#include "suite/view/SuiteScreens.h"
#include "view/ViewNavigator.h"

#include <gtest/gtest.h>

using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using V = JRVSuiteViewIdentity;

namespace {
struct Press {
    const JRVSuiteCommandIdentity* const* command;
    const JRVSuiteButtonIdentity* const* button;
    bool inner;
};

template <typename Outer>
void expectNavigators(Outer& outer, std::initializer_list<Press> presses)
{
    for (const Press& p : presses)
        EXPECT_EQ(outer.navigatorToUse(*p.command, *p.button), p.inner ? outer.innerNavigator() : nullptr)
            << (*p.command)->name().toStdString() << " / " << (*p.button)->name().toStdString();
}
}  // namespace

// Without the engine in a study state no page is shown, and the error names the screen.
TEST(StudyOuterView, OutsideItsStatesItShowsNoPageAndAnswersWithTheDefaults)
{
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    LogCapture log;
    FCOuterView outer(&controller);
    ScreenTest::pump(10);
    EXPECT_TRUE(log.contains(QStringLiteral("[FCOuterView] Unhandled state: none")));
    EXPECT_EQ(outer.innerNavigator()->viewCount(), 0);
    EXPECT_EQ(outer.activePage(), nullptr);
    EXPECT_EQ(outer.toolbarState(), nullptr);
    EXPECT_FALSE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::SA_QUESTION, B::FLIP));
    EXPECT_TRUE(outer.isButtonVisible(B::FLIP));
    EXPECT_EQ(outer.getViewTitle(), QString());
    // The first page when none shows, the other one while the first shows.
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_QUESTION));
    outer.innerNavigator()->pushView(ViewClass::of(V::FC_QUESTION), &controller);
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_ANSWER));
    outer.innerNavigator()->replaceView(ViewClass::of(V::FC_ANSWER), &controller);
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_QUESTION));
}

TEST(StudyOuterView, APageAnswersTheToolbarQueriesOnceItShows)
{
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    MCOuterView outer(&controller);
    outer.resize(480, 600);
    outer.show();
    outer.notifyAdded();
    outer.notifyActivated();
    outer.innerNavigator()->pushView(ViewClass::of(V::MC_QUESTION), &controller);
    ASSERT_TRUE(ScreenTest::pumpUntil([&] { return outer.activePage() && outer.activePage()->isActiveScreen(); }));
    EXPECT_TRUE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::MC_QUESTION, B::CHOICE_A));
    EXPECT_FALSE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::MC_ANSWER, B::NEXT));
    // The page announced its own toolbar state; the outer screen announces none.
    ASSERT_EQ(controller.events.size(), 1);
    EXPECT_EQ(controller.events[0].toolbar(), JRVSuiteToolbarStateIdentity::MC_QUESTION);
}

TEST(StudyOuterView, FlashCardsFlipInside)
{
    ScreenTest::FakeController controller;
    FCOuterView outer(&controller);
    expectNavigators(outer, {{&C::NEXT, &B::FLIP, true},
                             {&C::PREV, &B::FLIP, true},
                             {&C::CLOSE, &B::FLIP, false},
                             {&C::PREV, &B::PREVIOUS, false},
                             {&C::GOOD_PILE, &B::CHECKMARK, false},
                             {&C::SETUP, &B::SETUP, false}});
}

TEST(StudyOuterView, MultipleChoiceAnswersInside)
{
    ScreenTest::FakeController controller;
    MCOuterView outer(&controller);
    expectNavigators(outer, {{&C::NEXT, &B::CHOICE_A, true},
                             {&C::NEXT, &B::CHOICE_B, true},
                             {&C::NEXT, &B::CHOICE_C, true},
                             {&C::NEXT, &B::CHOICE_D, true},
                             {&C::NEXT, &B::NEXT, false},
                             {&C::CLOSE, &B::CLOSE, false}});
}

TEST(StudyOuterView, TheFinalExamAnswersInsideOnlyWithImmediateAnswers)
{
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE->name());
    ScreenTest::FakeController controller;
    FEOuterView outer(&controller);
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER, QStringLiteral("false"));
    expectNavigators(outer, {{&C::NEXT, &B::CHOICE_A, false}, {&C::NEXT, &B::CHOICE_D, false}});
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER, QStringLiteral("true"));
    expectNavigators(outer, {{&C::NEXT, &B::CHOICE_A, true},
                             {&C::NEXT, &B::CHOICE_D, true},
                             {&C::CLOSE, &B::CHOICE_A, false},
                             {&C::NEXT, &B::NEXT, false}});
}

TEST(StudyOuterView, ReviewNotesTurnOtherCommandsOutside)
{
    ScreenTest::FakeController controller;
    RNOuterView outer(&controller);
    expectNavigators(outer, {{&C::CLOSE, &B::CLOSE, false}, {&C::SETUP, &B::SETUP, false}});
}
