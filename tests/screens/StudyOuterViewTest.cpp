// The outer study screens as the shell and the engine see them: which navigator a press
// runs in, the page class that comes next, and the queries without a page.
#include "BuildSettings.h"
#include "LogCapture.h"
#include "gui/ScreenTestSupport.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteToolbarEvent.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/model/MCModel.h"
#include "suite/view/MCAnswerView.h"
#include "suite/model/AppModel.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/FCOuterView.h"
#include "suite/view/FEOuterView.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "suite/view/MCOuterView.h"
#include "suite/view/RNOuterView.h"
#include "suite/view/SuiteScreens.h"
#include "view/SwipeTypeIdentity.h"
#include "view/ViewNavigator.h"

#include <QPointer>
#include <gtest/gtest.h>

using B = JRVSuiteButtonIdentity;
using C = JRVSuiteCommandIdentity;
using V = JRVSuiteViewIdentity;

namespace {
// One press and where it has to run. The identities are held by the address of their static
// pointers, so they are read when the check runs and not when the table is built.
struct Press {
    const JRVSuiteCommandIdentity* const* command;
    const JRVSuiteButtonIdentity* const* button;
    bool inner;
};

template <typename Outer>
void expectNavigators(Outer& outer, std::initializer_list<Press> presses)
{
    // Null is the answer for a press that the outer screen does not take into its own navigator,
    // so the table's false stands for null.
    for (const Press& p : presses)
        EXPECT_EQ(outer.navigatorToUse(*p.command, *p.button), p.inner ? outer.innerNavigator() : nullptr)
            << (*p.command)->name().toStdString() << " / " << (*p.button)->name().toStdString();
}
}  // namespace

// Without the engine in a study state no page is shown, and the error names the screen.
TEST(StudyOuterView, OutsideItsStatesItShowsNoPageAndAnswersWithTheDefaults)
{
    // Binds the view identities to their screen classes; ViewClass::of() and the navigator calls
    // below work with these.
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    LogCapture log;
    FCOuterView outer(&controller);
    // Gives the event loop a turn before the log is read.
    ScreenTest::pump(10);
    EXPECT_TRUE(log.contains(QStringLiteral("[FCOuterView] Unhandled state: none")));
    EXPECT_EQ(outer.innerNavigator()->viewCount(), 0);
    EXPECT_EQ(outer.activePage(), nullptr);
    EXPECT_EQ(outer.toolbarState(), nullptr);
    // Without a page the two queries differ in their default: no press is accepted, yet a button
    // counts as visible.
    EXPECT_FALSE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::SA_QUESTION, B::FLIP));
    EXPECT_TRUE(outer.isButtonVisible(B::FLIP));
    EXPECT_EQ(outer.getViewTitle(), QString());
    // The first page when none shows, the other one while the first shows.
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_QUESTION));
    // nextView() depends on the page on top, so the test changes the page itself: a push for the
    // first one, then a replacement, which keeps a single page in the navigator.
    outer.innerNavigator()->pushView(ViewClass::of(V::FC_QUESTION), &controller);
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_ANSWER));
    outer.innerNavigator()->replaceView(ViewClass::of(V::FC_ANSWER), &controller);
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_QUESTION));
}

namespace {
// A user database of the suite, so that the pages can read and store their settings.
void openSuiteDatabase()
{
    // The defaults come before the install, in the same order as in the other tests that open a
    // database.
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE->name());
}

// Brings a page up inside the outer screen and waits until it is active. It can be called again on
// the same screen: the first call pushes the page, later ones replace it, even by a new page of
// the same class.
template <typename Outer>
void showPage(Outer& outer, ScreenTest::FakeController& controller, const JRVSuiteViewIdentity* page)
{
    outer.resize(480, 600);
    outer.show();
    outer.notifyAdded();
    outer.notifyActivated();
    // A guarded pointer, because the replaced page may be deleted during the wait; a plain one
    // would be left dangling.
    const QPointer<SuiteView> before = outer.activePage();
    if (outer.innerNavigator()->viewCount() == 0)
        outer.innerNavigator()->pushView(ViewClass::of(page), &controller);
    else
        outer.innerNavigator()->replaceView(ViewClass::of(page), &controller);
    // The class alone is not enough. When a question card replaces a question card, the old one
    // would satisfy the check at once, so the page must also be a different object.
    ASSERT_TRUE(ScreenTest::pumpUntil([&] {
        SuiteView* now = outer.activePage();
        return now && now != before && now->isActiveScreen() && now->viewClass() == ViewClass::of(page);
    }));
}

// The outer screens with their swipe hook in reach.
struct SwipeRN : RNOuterView {
    using RNOuterView::RNOuterView;
    using RNOuterView::onSwipe;
};
struct SwipeFC : FCOuterView {
    using FCOuterView::FCOuterView;
    using FCOuterView::onSwipe;
};
struct SwipeMC : MCOuterView {
    using MCOuterView::MCOuterView;
    using MCOuterView::onSwipe;
};

// A gesture and the button it has to press. A null button means that the swipe must raise no event
// at all.
struct Swipe {
    const SwipeTypeIdentity* const* gesture;
    const JRVSuiteButtonIdentity* const* button;  // none: no press
};

template <typename Outer>
void expectSwipes(Outer& outer, ScreenTest::FakeController& controller, std::initializer_list<Swipe> swipes)
{
    for (const Swipe& sw : swipes) {
        // Cleared for each swipe, so that the count below belongs to this gesture alone and not to
        // page changes or earlier swipes.
        controller.events.clear();
        outer.onSwipe(*sw.gesture);
        // Names the gesture in each failure below; the trace ends with the turn of the loop.
        SCOPED_TRACE((*sw.gesture)->name().toStdString());
        if (!sw.button) {
            EXPECT_TRUE(controller.events.isEmpty());
            continue;
        }
        // An ASSERT, because the lines below read the first event and must not run on an empty
        // list.
        ASSERT_EQ(controller.events.size(), 1);
        EXPECT_EQ(controller.events[0].type(), JRVSuiteToolbarEvent::PRESS_BUTTON);
        EXPECT_EQ(controller.events[0].button(), *sw.button);
        // The press has to carry the toolbar state of the page inside, as that is what the page
        // compares in isOKToProcess().
        EXPECT_EQ(controller.events[0].toolbar(), outer.activePage()->toolbarState());
    }
}
}  // namespace

TEST(StudyOuterView, APageAnswersTheToolbarQueriesOnceItShows)
{
    // The database is opened before any page exists, since the card reads its instruction setting
    // from it.
    openSuiteDatabase();
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    MCOuterView outer(&controller);
    // Before the study instructions have been read, the first question card shows them.
    showPage(outer, controller, V::MC_QUESTION);
    EXPECT_EQ(outer.activePage()->toolbarState(), JRVSuiteToolbarStateIdentity::MC_ANSWER_REVIEW);
    EXPECT_EQ(outer.getViewTitle(), QStringLiteral("Instructions"));
    EXPECT_TRUE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::MC_ANSWER_REVIEW, B::NEXT));
    // A page accepts presses only for the toolbar state it shows. The choice buttons belong to
    // MC_QUESTION, which is not up while the instructions are.
    EXPECT_FALSE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::MC_QUESTION, B::CHOICE_A));

    // The stored setting does not change the card already shown, so a second card is brought up
    // below. The events are cleared in between to count only what that card announces.
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::MC_STUDY_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    controller.events.clear();
    showPage(outer, controller, V::MC_QUESTION);
    EXPECT_TRUE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::MC_QUESTION, B::CHOICE_A));
    EXPECT_FALSE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::MC_ANSWER, B::NEXT));
    // The page announced its own toolbar state; the outer screen announces none.
    ASSERT_EQ(controller.events.size(), 1);
    EXPECT_EQ(controller.events[0].toolbar(), JRVSuiteToolbarStateIdentity::MC_QUESTION);
}

TEST(StudyOuterView, SwipesBecomePressesOfThePagesButtons)
{
    using G = SwipeTypeIdentity;
    openSuiteDatabase();
    // With these two stored, the flash card and note pages open on their normal faces. The
    // multiple choice key is left out, so that card still opens on its instructions further down.
    for (auto* key : {JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN, JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN})
        AppModel::it().saveAppSetting(key, QStringLiteral("true"));
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;

    SwipeRN rn(&controller);
    showPage(rn, controller, V::RN_ODD_NOTE);
    // For a note only the horizontal part of the gesture matters: anything to the left goes on,
    // anything to the right goes back, and a straight vertical swipe or a tap does nothing.
    expectSwipes(rn, controller, {{&G::LEFT, &B::NEXT}, {&G::UP_LEFT, &B::NEXT}, {&G::DOWN_LEFT, &B::NEXT},
                                  {&G::RIGHT, &B::PREVIOUS}, {&G::UP_RIGHT, &B::PREVIOUS}, {&G::DOWN_RIGHT, &B::PREVIOUS},
                                  {&G::UP, nullptr}, {&G::DOWN, nullptr}, {&G::TAP, nullptr}});

    SwipeFC fc(&controller);
    showPage(fc, controller, V::FC_QUESTION);
    // The question card flips on a swipe to the left and goes back on one to the right. It has no
    // piles, so the upward diagonal is a flip here too.
    expectSwipes(fc, controller, {{&G::LEFT, &B::FLIP}, {&G::UP_LEFT, &B::FLIP}, {&G::RIGHT, &B::PREVIOUS},
                                  {&G::DOWN_RIGHT, &B::PREVIOUS}, {&G::UP, nullptr}, {&G::TAP, nullptr}});
    showPage(fc, controller, V::FC_ANSWER);
    // On the answer card the upward diagonals sort the card: up-left presses the red X, up-right
    // the check mark. Left, right and the downward diagonals flip it back.
    expectSwipes(fc, controller, {{&G::LEFT, &B::FLIP}, {&G::DOWN_LEFT, &B::FLIP}, {&G::RIGHT, &B::FLIP},
                                  {&G::DOWN_RIGHT, &B::FLIP}, {&G::UP_LEFT, &B::RED_X}, {&G::UP_RIGHT, &B::CHECKMARK},
                                  {&G::UP, nullptr}, {&G::DOWN, nullptr}});

    // The question card turns a swipe into Next only while its instructions show.
    SwipeMC mc(&controller);
    showPage(mc, controller, V::MC_QUESTION);
    expectSwipes(mc, controller, {{&G::LEFT, &B::NEXT}, {&G::RIGHT, nullptr}});
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::MC_STUDY_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    showPage(mc, controller, V::MC_QUESTION);
    // The same swipe to the left that pressed Next a moment ago now does nothing: a choice has to
    // be made with its button.
    expectSwipes(mc, controller, {{&G::LEFT, nullptr}, {&G::UP_LEFT, nullptr}, {&G::RIGHT, nullptr}});
}

TEST(StudyOuterView, FlashCardsFlipInside)
{
    ScreenTest::FakeController controller;
    FCOuterView outer(&controller);
    // Command and button decide together. Flip runs inside for NEXT and PREV but not for CLOSE,
    // and PREV runs inside with Flip but not with Previous.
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
    // A choice only exchanges the question card for its answer card, so it stays in the inner
    // navigator. NEXT with the Next button goes outside, although the command is the same.
    expectNavigators(outer, {{&C::NEXT, &B::CHOICE_A, true},
                             {&C::NEXT, &B::CHOICE_B, true},
                             {&C::NEXT, &B::CHOICE_C, true},
                             {&C::NEXT, &B::CHOICE_D, true},
                             {&C::NEXT, &B::NEXT, false},
                             {&C::CLOSE, &B::CLOSE, false}});
}

TEST(StudyOuterView, TheFinalExamAnswersInsideOnlyWithImmediateAnswers)
{
    // This test needs a database although it shows no page, because the immediate answer setting
    // is stored there.
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE->name());
    ScreenTest::FakeController controller;
    FEOuterView outer(&controller);
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER, QStringLiteral("false"));
    expectNavigators(outer, {{&C::NEXT, &B::CHOICE_A, false}, {&C::NEXT, &B::CHOICE_D, false}});
    // The outer screen is the same as before the change, so the setting must be read at each
    // press; a value kept from construction would fail the second table.
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER, QStringLiteral("true"));
    // The setting opens the inner road only for NEXT with a choice button. The last two rows
    // change one half of the pair each and go outside again.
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

// In a review the answer card first shows the review instructions: Previous cannot pass
// them, Next dismisses them and stores that they were read.
TEST(StudyPage, AReviewAnswerCardHoldsItsInstructionsUntilNext)
{
    Config::setBuiltInDefaults(QStringLiteral("jrvosket"), BuildSettings::sku());
    AppPaths::setAppIdentity(QStringLiteral("jrvosket"), BuildSettings::sku());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_MC->name());
    // The session and the review flag are in place before the card is built, because the card
    // takes its face from them.
    AppModel::it().startNewSession(JRVSuiteApplicationIdentity::JRV_OSKET);
    MCModel::it().setInReview(true);
    ScreenTest::FakeController controller;
    MCAnswerView card(&controller);
    card.notifyAdded();
    using S = JRVSuiteToolbarStateIdentity;
    const auto* shown = JRVSuiteAppSettingIdentity::MC_REVIEW_INSTRUCTIONS_SHOWN;
    EXPECT_TRUE(card.showsInstructions());
    // The model has to know as well that instructions are showing, not only the card.
    EXPECT_TRUE(MCModel::it().showingInstructions());
    EXPECT_EQ(card.toolbarState(), S::MC_ANSWER_REVIEW);
    // Even Next is refused when it comes from a toolbar state other than the one the card shows.
    EXPECT_FALSE(card.isOKToProcess(S::MC_ANSWER, B::NEXT));
    EXPECT_FALSE(card.isOKToProcess(S::MC_ANSWER_REVIEW, B::PREVIOUS));
    // The refused presses above must have stored nothing. This has to be read before the next
    // line, because there the query itself writes the setting.
    EXPECT_EQ(AppModel::it().getAppSetting(shown, QString()), QString());
    // More than a question: accepting Next here also stores that the instructions were read.
    EXPECT_TRUE(card.isOKToProcess(S::MC_ANSWER_REVIEW, B::NEXT));
    EXPECT_EQ(AppModel::it().getAppSetting(shown, QString()), QStringLiteral("true"));
    // The card keeps its face until it leaves: its instructions still cannot be passed backwards.
    EXPECT_TRUE(card.showsInstructions());
    EXPECT_FALSE(card.isOKToProcess(S::MC_ANSWER_REVIEW, B::PREVIOUS));
    // Close is not held back, so a review can be left while its instructions show.
    EXPECT_TRUE(card.isOKToProcess(S::MC_ANSWER_REVIEW, B::CLOSE));

    // Out of review the card has its own state and no instructions.
    MCModel::it().setInReview(false);
    // A second card is needed because the first keeps the face it was given under review.
    MCAnswerView plain(&controller);
    plain.notifyAdded();
    EXPECT_EQ(plain.toolbarState(), S::MC_ANSWER);
    EXPECT_FALSE(plain.showsInstructions());
}
