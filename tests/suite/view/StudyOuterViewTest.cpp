// The outer study screens as the shell and the engine see them: which navigator a press
// runs in, the page class that comes next, and the queries without a page.
#include "Alert.h"  // Tell.h needs it complete
#include "BuildSettings.h"
#include "IdentityAliases.h"
#include "LogCapture.h"
#include "PageFixture.h"
#include "Tell.h"
#include "controller/JRVSuiteToolbarEvent.h"
#include "gui/ScreenTestSupport.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/FCOuterView.h"
#include "suite/view/FEOuterView.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "suite/view/MCAnswerView.h"
#include "suite/view/MCOuterView.h"
#include "suite/view/RNOuterView.h"
#include "suite/view/StudyPageView.h"
#include "suite/view/SuiteScreens.h"
#include "view/SwipeTypeIdentity.h"
#include "view/TvxTextField.h"
#include "view/UILayout.h"
#include "view/ViewNavigator.h"

#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Each field holds the address of a static identity pointer, so a row is read through two
// dereferences: the first gives the identity, the second its members.
struct Press {
    const JRVSuiteCommandIdentity* const* command;
    const JRVSuiteButtonIdentity* const* button;
    // True expects the outer screen's own inner navigator, false expects nullptr.
    bool inner;
};

// Asks navigatorToUse for each pair of command and button. EXPECT keeps the loop going after a
// wrong row, and the message names the pair, since the line number is the same for all rows.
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
    // Created before the outer screen, so that a message logged while the screen is built or
    // during the pump is caught.
    LogCapture log;
    FCOuterView outer(&controller);
    ScreenTest::pump(10);
    EXPECT_TRUE(log.contains(QStringLiteral("[FCOuterView] Unhandled state: none")));
    EXPECT_EQ(outer.innerNavigator()->viewCount(), 0);
    EXPECT_EQ(outer.activePage(), nullptr);
    EXPECT_EQ(outer.toolbarState(), nullptr);
    // Without a page the two queries default in opposite directions: no press is accepted, yet the
    // button still counts as visible.
    EXPECT_FALSE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::SA_QUESTION, B::FLIP));
    EXPECT_TRUE(outer.isButtonVisible(B::FLIP));
    EXPECT_EQ(outer.getViewTitle(), QString());
    // The first page when none shows, the other one while the first shows.
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_QUESTION));
    outer.innerNavigator()->pushView(ViewClass::of(V::FC_QUESTION), &controller);
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_ANSWER));
    // There is no pump between the navigator calls and nextView, so the answer must follow the
    // navigator's new view at once and not wait for the page to become active.
    outer.innerNavigator()->replaceView(ViewClass::of(V::FC_ANSWER), &controller);
    EXPECT_EQ(outer.nextView(), ViewClass::of(V::FC_QUESTION));
}

namespace {
// A user database of the suite, so that the pages can read and store their settings.
void openSuiteDatabase()
{
    // The defaults are set before the database is installed, and both calls get the same SKU.
    // Tests that save or read a setting need this, or PageFixture::open, first.
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE->name());
}

// Brings the outer screen up, puts the page into its inner navigator and pumps until that page is
// active. The first call pushes and later calls replace, so one outer screen can be taken through
// several pages with a single view on the stack. It sets the size to 480 x 600, so a test that
// needs another size must resize afterwards.
template <typename Outer>
void showPage(Outer& outer, ScreenTest::FakeController& controller, const JRVSuiteViewIdentity* page)
{
    outer.resize(480, 600);
    outer.show();
    outer.notifyAdded();
    outer.notifyActivated();
    // A QPointer, because the old page may be destroyed by the replacement while the pump runs; it
    // then reads as null instead of dangling.
    const QPointer<SuiteView> before = outer.activePage();
    if (outer.innerNavigator()->viewCount() == 0)
        outer.innerNavigator()->pushView(ViewClass::of(page), &controller);
    else
        outer.innerNavigator()->replaceView(ViewClass::of(page), &controller);
    // Showing the same class twice is allowed, so the class alone cannot prove that the new page
    // has arrived; it must also differ from the page that was there before. A failed ASSERT
    // returns from this helper only, not from the calling test.
    ASSERT_TRUE(ScreenTest::pumpUntil([&] {
        SuiteView* now = outer.activePage();
        return now && now != before && now->isActiveScreen() && now->viewClass() == ViewClass::of(page);
    }));
}

// The outer screens with their swipe hook in reach.
struct SwipeRN : RNOuterView {
    using RNOuterView::onSwipe;
    using RNOuterView::RNOuterView;
};
// Adds no state and overrides nothing, so it behaves as FCOuterView does; the using-declaration
// only lets tapAt and expectSwipes call onSwipe from outside.
struct SwipeFC : FCOuterView {
    using FCOuterView::FCOuterView;
    using FCOuterView::onSwipe;
};
struct SwipeMC : MCOuterView {
    using MCOuterView::MCOuterView;
    using MCOuterView::onSwipe;
};
struct SwipeFE : FEOuterView {
    using FEOuterView::FEOuterView;
    using FEOuterView::onSwipe;
};

// Where the word lies in the field (field coordinates).
QPoint pointOfWord(const TvxTextField& field, const QString& word)
{
    // The target is one past the index where the word starts: a word found at 12 is looked for as
    // 13.
    const int at = field.document()->toPlainText().indexOf(word) + 1;
    // Tries every second pixel, row by row, and returns the first hit, which is the topmost and
    // then the leftmost one on that grid.
    for (int y = 1; y < field.height(); y += 2)
        for (int x = 1; x < field.width(); x += 2)
            if (field.getCharIndexAtPoint(x, y) == at)
                return {x, y};
    // ADD_FAILURE marks the test as failed but does not stop it; the caller goes on with the point
    // (0, 0).
    ADD_FAILURE() << "no " << word.toStdString() << " in the field";
    return {};
}

// A press and release on the outer screen at p, and the tap the recognizer makes of it.
template <typename Outer>
void tapAt(Outer& outer, const QPoint& p)
{
    // onSwipe receives no position, so the tap can learn where it happened only from the two
    // pointer calls before it.
    outer.pointerDown(p);
    outer.pointerUp(p);
    outer.onSwipe(SwipeTypeIdentity::TAP);
}

struct Swipe {
    const SwipeTypeIdentity* const* gesture;
    const JRVSuiteButtonIdentity* const* button;  // none: no press
};

// Feeds each gesture straight to onSwipe and checks what reached the controller. A page must be
// showing, because a row with a button reads the active page's toolbar state.
template <typename Outer>
void expectSwipes(Outer& outer, ScreenTest::FakeController& controller, std::initializer_list<Swipe> swipes)
{
    for (const Swipe& sw : swipes) {
        // Cleared for each gesture, so that the count below covers this gesture alone.
        controller.events.clear();
        outer.onSwipe(*sw.gesture);
        SCOPED_TRACE((*sw.gesture)->name().toStdString());
        // Tests the outer pointer: a row written with nullptr has no identity to dereference, so
        // this must come before *sw.button is read.
        if (!sw.button) {
            EXPECT_TRUE(controller.events.isEmpty());
            continue;
        }
        // Fatal, because the lines below index the first event.
        ASSERT_EQ(controller.events.size(), 1);
        EXPECT_EQ(controller.events[0].type(), JRVSuiteToolbarEvent::PRESS_BUTTON);
        EXPECT_EQ(controller.events[0].button(), *sw.button);
        // The press must carry the toolbar state of the page, not one of the outer screen.
        EXPECT_EQ(controller.events[0].toolbar(), outer.activePage()->toolbarState());
    }
}
}  // namespace

TEST(StudyOuterView, APageAnswersTheToolbarQueriesOnceItShows)
{
    openSuiteDatabase();
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    MCOuterView outer(&controller);
    // Before the study instructions have been read, the first question card shows them.
    showPage(outer, controller, V::MC_QUESTION);
    // A question page, yet it reports the review state while its instructions show; that state is
    // what lets Next through below and keeps the choices out.
    EXPECT_EQ(outer.activePage()->toolbarState(), JRVSuiteToolbarStateIdentity::MC_ANSWER_REVIEW);
    EXPECT_EQ(outer.getViewTitle(), QStringLiteral("Instructions"));
    EXPECT_TRUE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::MC_ANSWER_REVIEW, B::NEXT));
    // Refused because the toolbar passed in is not the one the page has now. The same pair is
    // accepted further down, once the question itself shows.
    EXPECT_FALSE(outer.isOKToProcess(JRVSuiteToolbarStateIdentity::MC_QUESTION, B::CHOICE_A));

    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::MC_STUDY_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    // Drops the events of the first showing, so that the single event expected below belongs to
    // the second page.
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
    PageFixture::open();
    // With these two settings stored, the review note and the flash cards show their content. The
    // multiple-choice and final-exam settings are switched inside the loop further down.
    for (auto* key : {Setting::FC_INSTRUCTIONS_SHOWN, Setting::RN_INSTRUCTIONS_SHOWN})
        AppModel::it().saveAppSetting(key, QStringLiteral("true"));
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;

    PageFixture::study(JRVSuiteApplicationIdentity::JRV_NALVE);
    SwipeRN rn(&controller);
    showPage(rn, controller, V::RN_ODD_NOTE);
    // The horizontal part of the gesture decides: anything leftward is Next and anything rightward
    // is Previous, so UP_LEFT gives Next while a plain UP presses nothing.
    expectSwipes(rn, controller,
                 {{&Gesture::LEFT, &B::NEXT},
                  {&Gesture::UP_LEFT, &B::NEXT},
                  {&Gesture::DOWN_LEFT, &B::NEXT},
                  {&Gesture::RIGHT, &B::PREVIOUS},
                  {&Gesture::UP_RIGHT, &B::PREVIOUS},
                  {&Gesture::DOWN_RIGHT, &B::PREVIOUS},
                  {&Gesture::UP, nullptr},
                  {&Gesture::DOWN, nullptr},
                  {&Gesture::TAP, nullptr},
                  {&Gesture::NONE, nullptr}});

    PageFixture::study(JRVSuiteApplicationIdentity::JRV_BRESK);
    SwipeFC fc(&controller);
    showPage(fc, controller, V::FC_QUESTION);
    // The question face follows the same split, with Flip in the place of Next.
    expectSwipes(fc, controller,
                 {{&Gesture::LEFT, &B::FLIP},
                  {&Gesture::UP_LEFT, &B::FLIP},
                  {&Gesture::DOWN_LEFT, &B::FLIP},
                  {&Gesture::RIGHT, &B::PREVIOUS},
                  {&Gesture::UP_RIGHT, &B::PREVIOUS},
                  {&Gesture::DOWN_RIGHT, &B::PREVIOUS},
                  {&Gesture::UP, nullptr},
                  {&Gesture::DOWN, nullptr},
                  {&Gesture::TAP, nullptr}});
    showPage(fc, controller, V::FC_ANSWER);
    // On the answer face the upward diagonals grade the card, left for the red X and right for the
    // checkmark. The other sideways gestures flip it, RIGHT included, which on the question face
    // means Previous.
    expectSwipes(fc, controller,
                 {{&Gesture::LEFT, &B::FLIP},
                  {&Gesture::DOWN_LEFT, &B::FLIP},
                  {&Gesture::RIGHT, &B::FLIP},
                  {&Gesture::DOWN_RIGHT, &B::FLIP},
                  {&Gesture::UP_LEFT, &B::RED_X},
                  {&Gesture::UP_RIGHT, &B::CHECKMARK},
                  {&Gesture::UP, nullptr},
                  {&Gesture::DOWN, nullptr},
                  {&Gesture::TAP, nullptr}});

    // The question card turns a swipe into Next only while its instructions show; the answer
    // card turns a swipe back into Previous only while the model is in review, read at the
    // swipe, and in either case under the card's own toolbar state.
    struct AnswerColumn {
        const JRVSuiteApplicationIdentity* const* app;
        const JRVSuiteAppSettingIdentity* const* studyShown;
        // Stored as "true" before the answer card shows, since a card that still holds its review
        // instructions refuses Previous.
        const JRVSuiteAppSettingIdentity* const* reviewShown;
        const JRVSuiteViewIdentity* const* question;
        const JRVSuiteViewIdentity* const* answer;
    };
    const AnswerColumn columns[] = {
        {&JRVSuiteApplicationIdentity::JRV_OSKET, &Setting::MC_STUDY_INSTRUCTIONS_SHOWN,
         &Setting::MC_REVIEW_INSTRUCTIONS_SHOWN, &V::MC_QUESTION, &V::MC_ANSWER},
        {&JRVSuiteApplicationIdentity::JRV_TEMRIC, &Setting::FE_STUDY_INSTRUCTIONS_SHOWN,
         &Setting::FE_REVIEW_INSTRUCTIONS_SHOWN, &V::FE_QUESTION, &V::FE_ANSWER},
    };
    for (const AnswerColumn& column : columns) {
        SCOPED_TRACE((*column.app)->name().toStdString());
        // Selects the model and the screen type for this pass. The lambdas below rely on it
        // matching the type that was really created.
        const bool mc = *column.app == JRVSuiteApplicationIdentity::JRV_OSKET;
        if (!mc)
            FEModel::it().setShowAnswerImmediately(true);  // which allows the study instructions
        CommonModel& model = PageFixture::study(*column.app);
        // The review flag is set on the concrete models, so the shared CommonModel reference is
        // not used for it.
        auto setReview = [mc](bool on) { mc ? MCModel::it().setInReview(on) : FEModel::it().setInReview(on); };
        std::unique_ptr<StudyOuterView> outer;
        if (mc)
            outer = std::make_unique<SwipeMC>(&controller);
        else
            outer = std::make_unique<SwipeFE>(&controller);
        // showPage works through the base class, but onSwipe is public only in the Swipe types,
        // hence the downcast. static_cast checks nothing at run time; it is right because mc also
        // chose the type made above.
        auto swipes = [&](std::initializer_list<Swipe> list) {
            if (mc)
                expectSwipes(static_cast<SwipeMC&>(*outer), controller, list);
            else
                expectSwipes(static_cast<SwipeFE&>(*outer), controller, list);
        };
        AppModel::it().saveAppSetting(*column.studyShown, QStringLiteral("false"));
        showPage(*outer, controller, *column.question);
        // The presses are recorded and not carried out: three rows in turn expect Next from the
        // same page, which holds only while the instructions stay up.
        swipes({{&Gesture::LEFT, &B::NEXT},
                {&Gesture::UP_LEFT, &B::NEXT},
                {&Gesture::DOWN_LEFT, &B::NEXT},
                {&Gesture::RIGHT, nullptr},
                {&Gesture::UP, nullptr},
                {&Gesture::TAP, nullptr}});
        AppModel::it().saveAppSetting(*column.studyShown, QStringLiteral("true"));
        // The same class is shown again to get a new page, which then appears with the changed
        // setting.
        showPage(*outer, controller, *column.question);
        // With the question itself showing, no gesture may press a button, so a stray swipe cannot
        // move past an unanswered question.
        swipes({{&Gesture::LEFT, nullptr},
                {&Gesture::UP_LEFT, nullptr},
                {&Gesture::DOWN_LEFT, nullptr},
                {&Gesture::RIGHT, nullptr},
                {&Gesture::UP_RIGHT, nullptr},
                {&Gesture::DOWN_RIGHT, nullptr},
                {&Gesture::UP, nullptr},
                {&Gesture::TAP, nullptr}});

        // Selects the correct answer before the answer card is made, so the card appears as it
        // would after a choice.
        model.setSelectedAnswerId(model.currentQuestion().solutionId());
        AppModel::it().saveAppSetting(*column.reviewShown, QStringLiteral("true"));
        setReview(false);
        showPage(*outer, controller, *column.answer);
        swipes({{&Gesture::LEFT, &B::NEXT},
                {&Gesture::UP_LEFT, &B::NEXT},
                {&Gesture::DOWN_LEFT, &B::NEXT},
                {&Gesture::RIGHT, nullptr},
                {&Gesture::UP_RIGHT, nullptr},
                {&Gesture::DOWN_RIGHT, nullptr},
                {&Gesture::UP, nullptr},
                {&Gesture::DOWN, nullptr},
                {&Gesture::TAP, nullptr}});
        // No showPage here: the card already on screen must change its answer to a rightward
        // swipe, which it could not do if it had kept the flag from when it appeared.
        setReview(true);
        swipes({{&Gesture::RIGHT, &B::PREVIOUS},
                {&Gesture::UP_RIGHT, &B::PREVIOUS},
                {&Gesture::DOWN_RIGHT, &B::PREVIOUS},
                {&Gesture::LEFT, &B::NEXT},
                {&Gesture::UP, nullptr}});
        // The models are singletons, so a flag left on would carry over into the next pass and
        // into later tests.
        setReview(false);
    }
}

// A tap looks up the acronym under the finger in the page's text and presses no button; a
// tap beside it shows nothing.
TEST(StudyOuterView, ATapLooksUpTheAcronymInThePagesText)
{
    PageFixture::open();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    PageFixture::study(JRVSuiteApplicationIdentity::JRV_NALVE);
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    SwipeRN outer(&controller);
    Tell::it().setMainApp(&outer);
    showPage(outer, controller, V::RN_ODD_NOTE);
    TvxTextField* field = outer.activePage()->tvxTextField();
    ASSERT_NE(field, nullptr);
    // The field search works in field coordinates while the pointer calls take those of the outer
    // screen, hence mapTo.
    const QPoint word = field->mapTo(&outer, pointOfWord(*field, QStringLiteral("PPE")));
    // Four pixels in from the bottom right corner, where no acronym is expected.
    const QPoint blank = field->mapTo(&outer, QPoint(field->width() - 4, field->height() - 4));

    // Null when no popup has been shown yet, and it also turns null if an earlier popup is
    // destroyed meanwhile.
    QPointer<Alert> before = Tell::it().lastPopup();
    controller.events.clear();
    // The blank spot is tapped first, so one remembered popup serves both checks: it must still be
    // the last one after this tap and no longer after the next.
    tapAt(outer, blank);
    EXPECT_EQ(Tell::it().lastPopup(), before.data());
    tapAt(outer, word);
    // Fatal, because the popup is dereferenced next and could be null if the tap opened none.
    ASSERT_NE(Tell::it().lastPopup(), before.data());
    EXPECT_EQ(Tell::it().lastPopup()->title(), QStringLiteral("PPE"));
    EXPECT_TRUE(controller.events.isEmpty());
    // Closed here so that the popup does not stay open into later tests.
    Tell::it().lastPopup()->close();
}

// The screen's touches drag the page's text (the forwarded copies alone, no mouse events of
// the field's own); leaving the screen ends the drag like a release, and the next press
// starts a new one.
TEST(StudyOuterView, TheScreensTouchesScrollThePagesText)
{
    PageFixture::open();
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    PageFixture::study(JRVSuiteApplicationIdentity::JRV_NALVE, 1);  // the long note
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    SwipeRN outer(&controller);
    showPage(outer, controller, V::RN_ODD_NOTE);
    auto* page = qobject_cast<StudyPageView*>(outer.activePage());
    TvxTextField* field = page->pageText();
    // Without more text than fits in the field there would be nothing to scroll, and the checks
    // below would say nothing about dragging.
    ASSERT_GT(field->contentHeight(), field->height());
    // Keeps the 200 pixel drag inside the field: at a height of 261 it starts at y = 241 and ends
    // at y = 41.
    ASSERT_GT(field->height(), 260);
    const QPoint start = field->mapTo(&outer, QPoint(field->width() / 2, field->height() - 20));

    outer.pointerDown(start);
    EXPECT_TRUE(outer.isDragging());
    // Ten moves of 20 pixels each. The text must follow one to one, so the steps add up to exactly
    // 200.
    for (int dy = 20; dy <= 200; dy += 20)
        outer.pointerMove(start - QPoint(0, dy));
    const qreal scrolled = field->scrollPosition();
    EXPECT_EQ(scrolled, 200);
    // Leaves at the point of the last move, so that leaving adds no distance of its own.
    outer.pointerLeave(start - QPoint(0, 200));
    EXPECT_FALSE(outer.isDragging());
    // Another 100 pixels up without a press; the position must stay where it was.
    outer.pointerMove(start - QPoint(0, 300));
    EXPECT_EQ(field->scrollPosition(), scrolled) << "no drag after leaving";

    // Pressing at the old start must not make the text jump back: the distance counts from this
    // press, so 200 becomes 240 after the 40 pixel move.
    outer.pointerDown(start);
    outer.pointerMove(start - QPoint(0, 40));
    outer.pointerUp(start - QPoint(0, 40));
    EXPECT_EQ(field->scrollPosition(), scrolled + 40);
    EXPECT_FALSE(outer.isDragging());
}

// On a short screen the review notes' instructions run past the page: a drag scrolls them,
// while taps still go to the (hidden) note text.
TEST(StudyOuterView, ADragScrollsTheReviewNotesInstructions)
{
    PageFixture::open();
    // The review-notes setting is not stored as read in this test, so the page opens with its
    // instructions.
    PageFixture::study(JRVSuiteApplicationIdentity::JRV_NALVE, 1);
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    SwipeRN outer(&controller);
    showPage(outer, controller, V::RN_ODD_NOTE);
    // Must follow showPage, which sets a size of its own. The events are then processed so that
    // the heights read below belong to the short layout.
    outer.resize(800, 330);
    QCoreApplication::processEvents();
    auto* page = qobject_cast<StudyPageView*>(outer.activePage());
    TvxTextField* field = page->instructionsText();
    ASSERT_TRUE(field->isVisible());
    // The field handed out for taps is the note's, although the instructions are what is visible;
    // the drag below must therefore choose its field in another way.
    EXPECT_EQ(page->tvxTextField(), page->pageText());
    ASSERT_GT(field->contentHeight(), field->height());

    const QPoint start = field->mapTo(&outer, QPoint(field->width() / 2, field->height() - 10));
    outer.pointerDown(start);
    outer.pointerMove(start - QPoint(0, 30));
    outer.pointerUp(start - QPoint(0, 30));
    EXPECT_EQ(field->scrollPosition(), 30);
    // The hidden note must not move along with the instructions.
    EXPECT_EQ(page->pageText()->scrollPosition(), 0);
}

// Writing the processing flag on the outer screen writes it on the page too.
TEST(StudyOuterView, TheProcessingFlagGoesToThePage)
{
    PageFixture::open();
    PageFixture::study(JRVSuiteApplicationIdentity::JRV_BRESK);
    SuiteScreens::bindAll();
    ScreenTest::FakeController controller;
    FCOuterView outer(&controller);
    showPage(outer, controller, V::FC_QUESTION);
    outer.setProcessingButton(true);
    EXPECT_TRUE(outer.activePage()->processingButton());
    EXPECT_TRUE(outer.processingButton());
    // The flag also counts in isButtonEnabled: Flip is disabled while it is set and enabled again
    // once it is cleared.
    EXPECT_FALSE(outer.isButtonEnabled(B::FLIP));
    outer.setProcessingButton(false);
    EXPECT_FALSE(outer.activePage()->processingButton());
    EXPECT_TRUE(outer.isButtonEnabled(B::FLIP));
}

// The card fills the screen up to MAX_PRODUCT square pixels; past it both sides shrink by the
// ratio of the areas, centred. The review-notes screen clips to the card's columns.
TEST(StudyOuterView, TheCardAreaIsCentredAndCappedByTheRatioOfTheAreas)
{
    struct Case {
        QSize screen;
        QRectF card;
    };
    // The first screen has 1536 x 2048 = 3,145,728 square pixels. Its card is 1,500,000 /
    // 3,145,728 = 0.4768 of each side, so 732.42 x 976.56, with (1536 - 732.42) / 2 = 401.79 left
    // over on either side. As the ratio is applied without a square root, the card ends near
    // 715,000 square pixels, well below the cap. The 1000 x 1500 screen has exactly 1,500,000 and
    // still fills completely.
    const Case cases[] = {
        {{1536, 2048}, {401.7890625, 535.71875, 732.421875, 976.5625}},
        {{2048, 1536}, {535.71875, 401.7890625, 976.5625, 732.421875}},
        {{1000, 1500}, {0, 0, 1000, 1500}},
        {{800, 1280}, {0, 0, 800, 1280}},
    };
    ScreenTest::FakeController controller;
    RNOuterView rn(&controller);
    MCOuterView mc(&controller);
    // Both are shown first, because Qt holds back the resize event of a hidden widget until it is
    // shown.
    rn.show();
    mc.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
        EXPECT_EQ(StudyOuterView::cardArea(QSizeF(c.screen)), c.card);
        for (StudyOuterView* outer : {static_cast<StudyOuterView*>(&rn), static_cast<StudyOuterView*>(&mc)}) {
            outer->resize(c.screen);  // also a turn of the previous size
            // The exact geometry keeps the fractions of the card; the widget's own geometry holds
            // whole pixels and so is compared with the rounded rectangle.
            EXPECT_EQ(UILayout::exactGeometry(outer->innerNavigator()), c.card);
            EXPECT_EQ(outer->innerNavigator()->geometry(), c.card.toRect());
        }
        ASSERT_TRUE(rn.clipBand().has_value());
        // The band takes its x and width from the card but its height from the screen: for 1536 x
        // 2048 it starts at 402, is 732 wide and runs the full 2048 down.
        EXPECT_EQ(*rn.clipBand(), QRect(qRound(c.card.x()), 0, qRound(c.card.width()), c.screen.height()));
        EXPECT_EQ(rn.mask(), QRegion(*rn.clipBand()));
        // An empty region means that no mask is set, so the multiple-choice screen does not clip.
        EXPECT_TRUE(mc.mask().isEmpty());
    }
}

TEST(StudyOuterView, FlashCardsFlipInside)
{
    ScreenTest::FakeController controller;
    FCOuterView outer(&controller);
    // Command and button count together: Flip stays inside with Next or Previous but goes outside
    // with Close, and Previous as a button goes outside even with the same command.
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
    // A choice leads to the answer inside the screen, while the Next button carries the same
    // command and goes outside.
    expectNavigators(outer, {{&C::NEXT, &B::CHOICE_A, true},
                             {&C::NEXT, &B::CHOICE_B, true},
                             {&C::NEXT, &B::CHOICE_C, true},
                             {&C::NEXT, &B::CHOICE_D, true},
                             {&C::NEXT, &B::NEXT, false},
                             {&C::CLOSE, &B::CLOSE, false}});
}

TEST(StudyOuterView, TheFinalExamAnswersInsideOnlyWithImmediateAnswers)
{
    // This test needs a database, unlike the other navigator tests, because the answer depends on
    // a stored setting.
    Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), BuildSettings::sku());
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_SUITE->name());
    ScreenTest::FakeController controller;
    FEOuterView outer(&controller);
    // Saved after the screen was built and changed again below, so navigatorToUse must read the
    // setting at each call and not once in the constructor.
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER, QStringLiteral("false"));
    expectNavigators(outer, {{&C::NEXT, &B::CHOICE_A, false}, {&C::NEXT, &B::CHOICE_D, false}});
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::IMMEDIATE_ANSWER, QStringLiteral("true"));
    // Even with immediate answers on, a choice stays inside only together with the Next command.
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
    UserDB::it().install(BuildSettings::sku(), JRVSuiteDatabaseAppIdentity::ANDROID_MC->name());
    AppModel::it().startNewSession(JRVSuiteApplicationIdentity::JRV_OSKET);
    // Set before the card is made and added, since the card settles on its face then and keeps it.
    MCModel::it().setInReview(true);
    ScreenTest::FakeController controller;
    MCAnswerView card(&controller);
    // The card stands alone here, without an outer screen or a navigator, so the test sends the
    // notification itself.
    card.notifyAdded();
    const auto* shown = JRVSuiteAppSettingIdentity::MC_REVIEW_INSTRUCTIONS_SHOWN;
    EXPECT_TRUE(card.showsInstructions());
    EXPECT_TRUE(MCModel::it().showingInstructions());
    EXPECT_EQ(card.toolbarState(), TS::MC_ANSWER_REVIEW);
    // Next is refused under the wrong toolbar state, although the same button is accepted below
    // under the card's own state.
    EXPECT_FALSE(card.isOKToProcess(TS::MC_ANSWER, B::NEXT));
    EXPECT_FALSE(card.isOKToProcess(TS::MC_ANSWER_REVIEW, B::PREVIOUS));
    // Neither refused press may have stored anything, so this has to be checked before Next is
    // accepted.
    EXPECT_EQ(AppModel::it().getAppSetting(shown, QString()), QString());
    // The call is more than a query: accepting Next here writes the setting that the next line
    // reads.
    EXPECT_TRUE(card.isOKToProcess(TS::MC_ANSWER_REVIEW, B::NEXT));
    EXPECT_EQ(AppModel::it().getAppSetting(shown, QString()), QStringLiteral("true"));
    // The card keeps its face until it leaves: its instructions still cannot be passed backwards.
    EXPECT_TRUE(card.showsInstructions());
    EXPECT_FALSE(card.isOKToProcess(TS::MC_ANSWER_REVIEW, B::PREVIOUS));
    EXPECT_TRUE(card.isOKToProcess(TS::MC_ANSWER_REVIEW, B::CLOSE));

    // Out of review the card has its own state and no instructions.
    MCModel::it().setInReview(false);
    // A second card is needed, because the first one keeps the face it had when it was added.
    MCAnswerView plain(&controller);
    plain.notifyAdded();
    EXPECT_EQ(plain.toolbarState(), TS::MC_ANSWER);
    EXPECT_FALSE(plain.showsInstructions());
}
