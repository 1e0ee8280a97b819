/*
 * Drives the real toolbars inside a small copy of the app's window and checks what each press, key
 * or simulated event finally hands to the controller. A press goes from the window to a toolbar
 * button, then to the current screen, which may refuse it or name a navigator, and then to a fake
 * controller that records it. The screen is a test double whose answers can be changed at any
 * time, but the toolbars show a change only after they are refreshed. Other tests check layout,
 * skins and pictures, at the design size of 480 x 800 and at other sizes.
 */
#include "IdentityAliases.h"
#include "TestPaths.h"
#include "gui/PixelProbe.h"
#include "gui/ScreenTestSupport.h"
#include "gui/ToolbarGeometry.h"
#include "suite/JRVSuiteAnswerChoiceIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteLabelIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/toolbar/AppToolbars.h"
#include "view/ViewNavigator.h"
#include "view/skin/Artwork.h"
#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

using namespace ScreenTest;

namespace {
// A screen whose toolbar answers the test sets, recording the questions asked.
class RoadScreen : public SuiteView {
public:
    RoadScreen(IInputSink* data, const JRVSuiteToolbarStateIdentity* state) : SuiteView(data), _state(state)
    {
        setTitle("Road");
    }
    // Null stands for a screen that announces no toolbar state, such as the blank one shown
    // between two others.
    const JRVSuiteToolbarStateIdentity* toolbarState() const override { return _state; }
    bool isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button) override
    {
        // Written down before the verdict, so a refused press is recorded too.
        asked << QStringLiteral("isOKToProcess ") + state->name() + " " + button->name();
        // When not refusing, the base class still decides. The tests for a screen without a state
        // rely on it turning presses down.
        return refuse ? false : SuiteView::isOKToProcess(state, button);
    }
    INavigator* navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button) override
    {
        asked << QStringLiteral("navigatorToUse ") + command->name() + " " + button->name();
        // Null unless a test sets it; a navigator given here shows up as "+inner" in the submitted
        // text.
        return inner;
    }
    bool isButtonVisible(const JRVSuiteButtonIdentity* b) const override { return !hidden.contains(b); }
    bool isButtonEnabled(const JRVSuiteButtonIdentity* b) const override { return !disabled.contains(b); }
    // Matters only for a hidden button: true leaves a gap in the row, false lets its neighbours
    // close up.
    bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* b) const override { return keepPlace.contains(b); }
    QString getLabelText(const QString& id) const override
    {
        // An id without an entry gets the base class's answer, so topLabel reads "Road", the
        // title, until a test overrides it.
        if (labels.contains(id))
            return labels.value(id);
        return SuiteView::getLabelText(id);
    }

    // Public so that a test can change the state after the toolbars were set up for another one.
    const JRVSuiteToolbarStateIdentity* _state;
    bool refuse = false;
    INavigator* inner = nullptr;
    QSet<const JRVSuiteButtonIdentity*> hidden, disabled, keepPlace;
    QHash<QString, QString> labels;
    QStringList asked;
};

// The shell's column: top toolbar area, main navigator, bottom toolbar area.
struct Shell {
    QWidget host;
    AppToolbars* toolbars;
    ViewNavigator* nav;
    FakeController app;
    TestViewKey viewKey{"Road"};
    // Read by the view factory at the moment a screen is built, so it must be set before the
    // navigator is told to push or replace.
    const JRVSuiteToolbarStateIdentity* nextState = nullptr;
    RoadScreen* screen = nullptr;
    int exits = 0;

    Shell()
    {
        host.resize(480, 800);
        auto* column = new QVBoxLayout(&host);
        // With no margins or gaps the areas meet exactly, which the pixel checks need: the bottom
        // area, 55 high, starts at 800 - 55 = 745.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        toolbars = new AppToolbars(&host, &host);
        nav = new ViewNavigator(&host);
        column->addWidget(toolbars->topToolbar());
        // The stretch gives the navigator all the height the two toolbar areas do not take.
        column->addWidget(nav, 1);
        column->addWidget(toolbars->bottomToolbar());
        toolbars->defineToolbars();
        toolbars->defineToolbarSets();
        toolbars->setNavigator(nav);
        toolbars->setController(&app);
        toolbars->setKeyWindow(&host);
        toolbars->setExitHandler([this] { ++exits; });
        toolbars->listenToKeys();
        // Closes the loop for simulated presses: an event dispatched on the fake controller comes
        // back to the toolbars as if the app had sent it.
        app.toolbarListener = [this](const JRVSuiteToolbarEvent& e) { toolbars->toolbarEvent(e); };
        // Every push or replace runs this factory, so `screen` points to the screen built last and
        // any earlier pointer is out of date.
        ViewClass::bind(&viewKey, [this](IInputSink* data) -> QObject* {
            screen = new RoadScreen(data, nextState);
            return screen;
        });
        // The window has to be shown before the first tap or key, since both are sent to its
        // window handle, which exists only then.
        host.show();
        pump();
    }

    // Shows a new screen announcing `state` (none: announces nothing).
    RoadScreen* show(const JRVSuiteToolbarStateIdentity* state)
    {
        nextState = state;
        // The first screen is pushed and later ones replace it, so the navigator holds one view
        // however many screens a test shows.
        if (nav->viewCount() == 0)
            nav->pushView(ViewClass::of(&viewKey), &app);
        else
            nav->replaceView(ViewClass::of(&viewKey), &app);
        pump();
        pump();
        // Drops whatever the change of screen submitted, leaving only what the test does next.
        app.submitted.clear();
        return screen;
    }

    QWidget* widget(const char* id) const { return toolbars->component(QString::fromLatin1(id)); }

    // A real tap: press and release through the window at the component's centre.
    void tap(const char* id)
    {
        QWidget* w = widget(id);
        // The event goes to the window at this point, not to the button, so Qt looks up the widget
        // there. A hidden or disabled button is therefore passed over as with a real finger.
        const QPointF local = QPointF(w->mapTo(&host, w->rect().center()));
        const QPointF global = QPointF(host.mapToGlobal(local.toPoint()));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument tells what is held after the event: the left button on the
            // press, nothing on the release.
            QMouseEvent e(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(host.windowHandle(), &e);
        }
        pump();
    }

    // Sends press and release together. Delivery is immediate, so the submissions can be read
    // without pumping.
    void key(int qtKey, bool autoRepeat = false)
    {
        QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(host.windowHandle(), &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(host.windowHandle(), &up);
    }

    // Writes the submissions as the tables expect them: "next +inner C" is the command next, sent
    // to an inner navigator, with answer C. Two submissions from one press would read "next; next"
    // and fail the comparison.
    QString submittedText() const
    {
        QStringList out;
        for (const Submitted& s : app.submitted) {
            QString t = s.command->name();
            if (s.navigator)
                t += " +inner";
            // value() gives a null pointer when the info holds no answer choice, and then no
            // letter is added.
            if (auto* choice = s.info.value<const JRVSuiteAnswerChoiceIdentity*>())
                t += " " + choice->name();
            out << t;
        }
        return out.join("; ");
    }
};

struct Road {
    const char* what;
    const JRVSuiteToolbarStateIdentity* state;
    std::function<void(Shell&, RoadScreen*)> act;
    QString reaches;  // what reaches the controller
};
}

// Runs all roads through one shell. A new screen is built for each, so a refusal or a hidden
// button set in one row does not carry over to the next.
TEST(ToolbarRoad, PressesOfEveryKindAsATable)
{
    Shell shell;
    ViewNavigator inner;  // a stand-in for an outer screen's inner navigator
    const std::vector<Road> roads = {
        {"tap Start on the launch screen", TS::SPLASH, [](Shell& s, RoadScreen*) { s.tap("btnSplashStart"); }, "start"},
        {"tap Contact Us sends contact", TS::SPLASH, [](Shell& s, RoadScreen*) { s.tap("btnSplashContactUs"); },
         "contact"},
        {"tap Help", TS::SPLASH, [](Shell& s, RoadScreen*) { s.tap("btnSplashHelp"); }, "help"},
        {"tap Submit sends close", TS::MC_QUESTION, [](Shell& s, RoadScreen*) { s.tap("btnTopSubmit"); }, "close"},
        {"tap Apply sends close", TS::SETUP, [](Shell& s, RoadScreen*) { s.tap("btnSetupApply"); }, "close"},
        {"tap Study sends next", TS::CHAPTERS, [](Shell& s, RoadScreen*) { s.tap("btnStudy"); }, "next"},
        {"flip on the question face", TS::SA_QUESTION, [](Shell& s, RoadScreen*) { s.tap("btnSAQuestionFlip"); },
         "next"},
        {"flip on the answer face", TS::SA_ANSWER, [](Shell& s, RoadScreen*) { s.tap("btnSAAnswerFlip"); }, "previous"},
        {"check mark", TS::SA_ANSWER, [](Shell& s, RoadScreen*) { s.tap("btnSAAnswerGood"); }, "good pile"},
        {"red X", TS::SA_ANSWER, [](Shell& s, RoadScreen*) { s.tap("btnSAAnswerBad"); }, "bad pile"},
        {"answer C with the screen's inner navigator", TS::MC_QUESTION,
         [&inner](Shell& s, RoadScreen* r) {
             // No refresh is needed: the screen is asked for its navigator at the press itself.
             r->inner = &inner;
             s.tap("btnMC_C");
         },
         "next +inner C"},
        {"FE answer A", TS::FE_QUESTION, [](Shell& s, RoadScreen*) { s.tap("btnFE_A"); }, "next A"},
        {"the screen refuses", TS::SPLASH,
         [](Shell& s, RoadScreen* r) {
             r->refuse = true;
             s.tap("btnSplashStart");
         },
         ""},
        {"a tap on the title does nothing", TS::SPLASH, [](Shell& s, RoadScreen*) { s.tap("topLabel"); }, ""},
        {"a disabled button takes no tap", TS::BREAKDOWN,
         [](Shell& s, RoadScreen* r) {
             // The toolbars were set up when the screen appeared, with Setup enabled. Announcing
             // the state again makes them ask the screen anew.
             r->disabled << B::SETUP;
             s.toolbars->changeToolbar(JRVSuiteToolbarEvent(TS::BREAKDOWN));
             s.tap("btnBreakdownSetup");
         },
         ""},
        {"a hidden button takes no tap", TS::RN_STUDY,
         [](Shell& s, RoadScreen* r) {
             r->hidden << B::PREVIOUS;
             r->keepPlace << B::PREVIOUS;  // the gap stays where the button was
             s.toolbars->changeToolbar(JRVSuiteToolbarEvent(TS::RN_STUDY));
             s.tap("RN_btnPrev");
         },
         ""},
        {"Escape is BACK", TS::HELP, [](Shell& s, RoadScreen*) { s.key(Qt::Key_Escape); }, "close"},
        {"Back is BACK", TS::BLANK, [](Shell& s, RoadScreen*) { s.key(Qt::Key_Back); }, "close"},
        {"Menu on the launch screen sends setup", TS::SPLASH, [](Shell& s, RoadScreen*) { s.key(Qt::Key_Menu); },
         "setup"},
        {"F1 is SEARCH", TS::SPLASH, [](Shell& s, RoadScreen*) { s.key(Qt::Key_F1); }, "help"},
        {"Search is SEARCH", TS::SPLASH, [](Shell& s, RoadScreen*) { s.key(Qt::Key_Search); }, "help"},
        {"auto-repeat is ignored", TS::SPLASH, [](Shell& s, RoadScreen*) { s.key(Qt::Key_Escape, true); }, ""},
        {"other keys are ignored", TS::SPLASH, [](Shell& s, RoadScreen*) { s.key(Qt::Key_Home); }, ""},
        {"BACK refused by the screen", TS::SPLASH,
         [](Shell& s, RoadScreen* r) {
             // Keys pass the same question to the screen as taps, so a refusal stops BACK as well.
             r->refuse = true;
             s.key(Qt::Key_Escape);
         },
         ""},
        {"simulated check mark", TS::SA_ANSWER,
         [](Shell& s, RoadScreen*) {
             s.app.dispatchToolbarEvent(
                 JRVSuiteToolbarEvent(TS::SA_ANSWER, JRVSuiteToolbarEvent::PRESS_BUTTON, B::CHECKMARK));
         },
         "good pile"},
        {"simulated flip on the answer face", TS::SA_ANSWER,
         [](Shell& s, RoadScreen*) {
             // The same FLIP identity sends next on the question face; the state named in the
             // event decides which set's button is meant.
             s.app.dispatchToolbarEvent(
                 JRVSuiteToolbarEvent(TS::SA_ANSWER, JRVSuiteToolbarEvent::PRESS_BUTTON, B::FLIP));
         },
         "previous"},
        {"simulated press ignores visibility", TS::RN_STUDY,
         [](Shell& s, RoadScreen* r) {
             r->hidden << B::PREVIOUS;
             r->disabled << B::PREVIOUS;
             s.app.dispatchToolbarEvent(
                 JRVSuiteToolbarEvent(TS::RN_STUDY, JRVSuiteToolbarEvent::PRESS_BUTTON, B::PREVIOUS));
         },
         "previous"},
        {"simulated Previous on the FE answer card finds no button", TS::FE_ANSWER,
         [](Shell& s, RoadScreen*) {
             // The set of this state holds no Previous button, so there is no command to send.
             s.app.dispatchToolbarEvent(
                 JRVSuiteToolbarEvent(TS::FE_ANSWER, JRVSuiteToolbarEvent::PRESS_BUTTON, B::PREVIOUS));
         },
         ""},
        {"simulated press names its own state", TS::SPLASH,
         [](Shell& s, RoadScreen* r) {
             // The splash toolbars are still the current ones. The press succeeds because the
             // button is looked up in the state the event names, and the screen now has that
             // state.
             r->_state = TS::SA_ANSWER;  // the screen takes presses of that state only
             s.app.dispatchToolbarEvent(
                 JRVSuiteToolbarEvent(TS::SA_ANSWER, JRVSuiteToolbarEvent::PRESS_BUTTON, B::RED_X));
         },
         "bad pile"},
    };
    for (const Road& road : roads) {
        RoadScreen* screen = shell.show(road.state);
        // Stops here if the screen's announcement did not arrive, since the action would then meet
        // another screen's buttons.
        ASSERT_EQ(shell.toolbars->currentToolbar(), road.state) << road.what;
        road.act(shell, screen);
        EXPECT_EQ(shell.submittedText().toStdString(), road.reaches.toStdString()) << road.what;
    }
    // Key_Home in the table is not the exit key; a later test shows that Key_HomePage is.
    EXPECT_EQ(shell.exits, 0);
}

TEST(ToolbarRoad, ScreenIsAskedOnceAndBeforeItsNavigatorAndAcceptedTapsRefresh)
{
    Shell shell;
    RoadScreen* screen = shell.show(TS::RN_STUDY);
    // Set after the toolbars were filled, so the title can read this only if the press refreshed
    // it.
    screen->labels["topLabel"] = "Page 1 of 3";
    shell.tap("RN_btnNext");
    // The whole list is compared: one question of each kind, and the navigator is asked for only
    // after the screen has agreed.
    EXPECT_EQ(screen->asked, QStringList({"isOKToProcess rnStudy button.next", "navigatorToUse next button.next"}));
    auto* title = qobject_cast<QLabel*>(shell.widget("topLabel"));
    EXPECT_EQ(title->text(), "Page 1 of 3");  // refreshed after the accepted press

    // A refused press is not refreshed; the controller's false answer is not either.
    screen->labels["topLabel"] = "changed";
    // The screen accepts this press and the command goes out, but the controller reports it as not
    // handled.
    shell.app.answer = false;
    shell.tap("RN_btnNext");
    EXPECT_EQ(title->text(), "Page 1 of 3");
    // Keys never refresh.
    shell.app.answer = true;
    shell.key(Qt::Key_Menu);
    EXPECT_EQ(title->text(), "Page 1 of 3");
}

// The last note's Next: the page already read the study's place past its end (no title, no
// Previous) while it slid away, because the refresh after the press asked the leaving screen.
TEST(ToolbarRoad, APressThatChangesTheScreenLeavesTheToolbarsToTheArrivingOne)
{
    Shell shell;
    RoadScreen* screen = shell.show(TS::RN_STUDY);
    screen->labels["topLabel"] = "4 of 4";
    shell.toolbars->changeToolbar(JRVSuiteToolbarEvent(TS::RN_STUDY));
    auto* title = qobject_cast<QLabel*>(shell.widget("topLabel"));
    ASSERT_EQ(title->text(), "4 of 4");
    // Runs while the press is still being handled. The leaving screen changes its answers and is
    // replaced, so a refresh that still asked it would empty the title and hide Previous.
    shell.app.onSubmit = [&](const CommandIdentity*) {
        screen->labels["topLabel"] = "";
        screen->hidden << B::PREVIOUS;
        shell.nextState = nullptr;  // the blank screen between the page and the summary
        shell.nav->replaceView(ViewClass::of(&shell.viewKey), &shell.app);
    };
    QWidget* previous = shell.widget("RN_btnPrev");
    ASSERT_NE(previous, nullptr);
    // Noted before the tap, so the check below is for no change rather than for a fixed state.
    const bool previousShown = previous->isVisible();
    shell.tap("RN_btnNext");
    EXPECT_EQ(shell.submittedText(), "next");
    EXPECT_EQ(title->text(), "4 of 4");
    EXPECT_EQ(previous->isVisible(), previousShown);
    pump();
    // Holds after further events too, so no late refresh reaches the old screen's answers.
    EXPECT_EQ(title->text(), "4 of 4");  // the blank screen announces nothing
}

TEST(ToolbarRoad, BeforeAnyAnnouncementKeysSubmitNothingAndHomeExits)
{
    Shell shell;
    shell.show(nullptr);  // a screen without a toolbar state
    // Nothing was ever announced in this shell, so there is no toolbar set through which a key
    // could find a command.
    EXPECT_EQ(shell.toolbars->currentToolbar(), nullptr);
    shell.key(Qt::Key_Escape);
    shell.key(Qt::Key_Menu);
    shell.key(Qt::Key_F1);
    shell.tap("btnSplashStart");
    EXPECT_TRUE(shell.app.submitted.isEmpty());
    // The exit handler is called directly and needs no toolbar state or screen.
    shell.key(Qt::Key_HomePage);
    EXPECT_EQ(shell.exits, 1);
    // Simulated presses name their state and still work.
    shell.app.dispatchToolbarEvent(JRVSuiteToolbarEvent(TS::SPLASH, JRVSuiteToolbarEvent::PRESS_BUTTON, B::START));
    EXPECT_EQ(shell.submittedText(), "");  // the screen without a state refuses it
}

TEST(ToolbarRoad, BlankScreenKeepsThePreviousToolbarsAndRefusesEveryPress)
{
    Shell shell;
    shell.show(TS::SPLASH);
    shell.show(nullptr);  // the blank transit screen
    // Unlike in the test above, a state was announced earlier and stays current, with its buttons
    // still on show. The presses find their buttons and are stopped by the new screen, which has
    // no state.
    EXPECT_EQ(shell.toolbars->currentToolbar(), TS::SPLASH);
    EXPECT_FALSE(shell.widget("splashBottomToolbar")->isHidden());
    shell.tap("btnSplashStart");
    shell.key(Qt::Key_Escape);
    shell.key(Qt::Key_Menu);
    shell.key(Qt::Key_F1);
    EXPECT_TRUE(shell.app.submitted.isEmpty());
}

TEST(ToolbarRoad, CloseOnAFlashCardFaceZeroesThePileCountersEvenWhenRefused)
{
    Shell shell;
    RoadScreen* screen = shell.show(TS::SA_QUESTION);
    screen->labels["lblBadPile"] = "4";
    screen->labels["lblGoodPile"] = "7";
    // Brings the two labels in from the screen; until then the counters show what they had before.
    shell.toolbars->changeToolbar(JRVSuiteToolbarEvent(TS::SA_QUESTION));
    auto* bad = qobject_cast<QLabel*>(shell.widget("lblBadPile"));
    auto* good = qobject_cast<QLabel*>(shell.widget("lblGoodPile"));
    EXPECT_EQ(bad->text(), "4");
    EXPECT_EQ(good->text(), "7");
    screen->refuse = true;
    shell.key(Qt::Key_Escape);
    // The screen still answers 4 and 7 and refused the key, so the zeros were set by the toolbars
    // themselves.
    EXPECT_EQ(bad->text(), "0");
    EXPECT_EQ(good->text(), "0");
    EXPECT_TRUE(shell.app.submitted.isEmpty());

    // A handled tap refreshes the counters, then sets them to "0" again.
    screen->refuse = false;
    shell.tap("btnSAQuestionClose");
    EXPECT_EQ(shell.submittedText(), "close");
    // The refresh after the accepted tap would bring back 4 and 7; zero here means the reset comes
    // after it.
    EXPECT_EQ(bad->text(), "0");
    EXPECT_EQ(good->text(), "0");
}

TEST(ToolbarRoad, SetsShowTheirToolbarsAndElementsRefreshFromTheScreen)
{
    Shell shell;
    RoadScreen* screen = shell.show(TS::SA_QUESTION);
    // isHidden() tells only whether the widget itself was hidden, whatever the state of its
    // parents.
    EXPECT_FALSE(shell.widget("labelOnlyTopToolbar")->isHidden());
    EXPECT_FALSE(shell.widget("SA_questionBottomToolbar")->isHidden());
    EXPECT_FALSE(shell.widget("SA_topPileCounters")->isHidden());
    EXPECT_TRUE(shell.widget("MC_topButtons")->isHidden());
    EXPECT_TRUE(shell.widget("splashBottomToolbar")->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(shell.widget("topLabel"))->text(), "Road");
    // The framework answers its title label with the title: the app's label vocabulary names the same one.
    EXPECT_EQ(SuiteView::TITLE_LABEL, JRVSuiteLabelIdentity::TOP_LABEL->name());
    auto* flip = qobject_cast<QAbstractButton*>(shell.widget("btnSAQuestionFlip"));
    EXPECT_EQ(flip->text(), "Flip");
    EXPECT_EQ(flip->height(), 85);
    // Compared by pointer, which works because instance() hands out one shared skin.
    EXPECT_EQ(qobject_cast<SkinnedButton*>(flip)->skin(), YellowButtonSkin::instance());
    EXPECT_EQ(shell.widget("btnTopSetup")->height(), 80);
    // These heights hold at the full design size; a smaller window scales them down.
    EXPECT_EQ(shell.widget("topLabel")->height(), 85);

    // A hidden Previous keeping its place leaves a gap; otherwise the others close up.
    QWidget* close = shell.widget("btnSAQuestionClose");
    // The position with all buttons shown, the measure for the two layouts below.
    const int closeWithAll = close->geometry().x();
    screen->hidden << B::PREVIOUS;
    screen->keepPlace << B::PREVIOUS;
    shell.toolbars->changeToolbar(JRVSuiteToolbarEvent(TS::SA_QUESTION));
    pump();
    EXPECT_TRUE(shell.widget("SA_btnPrev")->isHidden());
    // Previous is hidden but its width stays reserved, so Close has not moved.
    EXPECT_EQ(close->geometry().x(), closeWithAll);
    screen->keepPlace.clear();
    shell.toolbars->changeToolbar(JRVSuiteToolbarEvent(TS::SA_QUESTION));
    pump();
    // Without the reserved place the buttons after Previous move left.
    EXPECT_LT(close->geometry().x(), closeWithAll);

    // A disabled button stays visible.
    screen->hidden.clear();
    screen->disabled << B::FLIP;
    shell.toolbars->changeToolbar(JRVSuiteToolbarEvent(TS::SA_QUESTION));
    EXPECT_FALSE(flip->isHidden());
    EXPECT_FALSE(flip->isEnabled());

    // "blank" hides every toolbar of both areas.
    shell.toolbars->changeToolbar(JRVSuiteToolbarEvent(TS::BLANK));
    for (const char* id : {"labelOnlyTopToolbar", "SA_questionBottomToolbar", "SA_topPileCounters"})
        EXPECT_TRUE(shell.widget(id)->isHidden()) << id;
    // BLANK is a state of its own and becomes the current one. A screen that announces no state is
    // different: it leaves the earlier toolbars on show.
    EXPECT_EQ(shell.toolbars->currentToolbar(), TS::BLANK);
}

TEST(ToolbarRoad, TablesHaveEveryToolbarAndSet)
{
    Shell shell;
    EXPECT_EQ(ViewToolbarSet::toolbars().size(), 19);
    // Every state needs a set, the blank one included, as changing to a state looks its set up.
    for (const JRVSuiteToolbarStateIdentity* state : TS::all())
        EXPECT_NE(shell.toolbars->toolbarSet(state), nullptr) << state->name().toStdString();
    // A set finds its buttons by component id, never a label, and by identity in list order.
    const ViewToolbarSet* mcAnswer = shell.toolbars->toolbarSet(TS::MC_ANSWER);
    EXPECT_EQ(mcAnswer->findButtonById("lblCorrectCounter"), nullptr);
    EXPECT_NE(mcAnswer->findLabel("lblCorrectCounter"), nullptr);
    EXPECT_EQ(mcAnswer->findLabel("btnMCNext"), nullptr);
    EXPECT_EQ(mcAnswer->findButtonByIdentity(B::CLOSE)->visual()->objectName(), "btnTopClose");
    EXPECT_EQ(mcAnswer->findButtonByIdentity(B::NEXT)->command(), JRVSuiteCommandIdentity::NEXT);
    // The set exists but has no buttons, so a lookup in it gives null rather than failing.
    EXPECT_EQ(shell.toolbars->toolbarSet(TS::BLANK)->findButtonByIdentity(B::CLOSE), nullptr);
}

TEST(ToolbarRoad, PictureOfToolbarSets)
{
    Shell shell;
    shell.toolbars->setColors(QColor(0x4D0808), QColor(0xB31B1B));
    const std::vector<std::pair<const JRVSuiteToolbarStateIdentity*, const char*>> sets = {
        {TS::SPLASH, "toolbars-splash.png"},
        {TS::SA_ANSWER, "toolbars-saAnswer.png"},
        {TS::MC_ANSWER, "toolbars-mcAnswer.png"},
        {TS::FE_QUESTION, "toolbars-feQuestion.png"}};
    for (const auto& [state, file] : sets) {
        RoadScreen* screen = shell.show(state);
        // The screen is filled with one known colour, so a pixel beside the buttons shows whether
        // it is visible there.
        screen->setAutoFillBackground(true);
        QPalette pal = screen->palette();
        pal.setColor(QPalette::Window, QColor(0x8C1619));
        screen->setPalette(pal);
        screen->labels["lblBadPile"] = "3";
        screen->labels["lblGoodPile"] = "12";
        screen->labels["lblCorrectCounter"] = "8";
        screen->labels["lblIncorrectCounter"] = "2";
        // The labels were changed after the screen appeared; this brings them into the toolbars
        // before the picture is taken.
        shell.toolbars->changeToolbar(JRVSuiteToolbarEvent(state));
        pump();
        const QImage picture = shell.host.grab().toImage();
        ASSERT_TRUE(picture.save(TestPaths::outputDir() + "/" + file)) << file;
    }

    // The last picture: FE question card. A bottom button reaches 15 px above its 55 px area
    // into the screen, in the yellow face; beside the buttons the screen shows through.
    const QImage picture = shell.host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QWidget* a = shell.widget("btnFE_A");
    // The middle of the button's width in window coordinates. Only x is used; the row comes from
    // the toolbar area.
    const QPoint inA = a->mapTo(&shell.host, QPoint(a->width() / 2, 0));
    const int areaTop = shell.toolbars->bottomToolbar()->y();
    EXPECT_EQ(areaTop, 800 - 55);
    // Row 745 - 10 = 735 lies within the 15 px that the button rises above its area, so the pixel
    // belongs to its face.
    const QColor faceAbove = picture.pixelColor(inA.x(), areaTop - 10);
    // Yellow is high in both red and green; the screen's red, 0x8C1619, would fail both limits.
    EXPECT_GT(faceAbove.red(), 200) << faceAbove.name().toStdString();
    EXPECT_GT(faceAbove.green(), 150) << faceAbove.name().toStdString();
    // Column 5 is left of the first button. The exact colour shows that nothing is painted over
    // the screen there.
    EXPECT_EQ(picture.pixelColor(5, areaTop - 10), QColor(0x8C1619));
    EXPECT_EQ(a->height(), 85);
    EXPECT_EQ(a->width(), AppToolbars::ANSWER_BUTTON_WIDTH);
}

TEST(ToolbarRoad, ToolbarButtonsWearTheirSkinsUpAndDown)
{
    // The flash-card answer toolbar: plain yellow buttons and the two pile buttons.
    Shell shell;
    shell.show(TS::SA_ANSWER);
    // A button, the skin it must wear and the colour its caption is drawn in.
    struct Case {
        const char* id;
        const ButtonSkin* skin;
        QColor caption;
    };
    const Case cases[] = {
        {"btnSAAnswerFlip", YellowButtonSkin::instance(), QColor(0x002B4E)},
        {"btnSAAnswerSetup", YellowButtonSkin::instance(), QColor(0x002B4E)},
        {"btnSAAnswerBad", RedXButtonSkin::instance(), QColor(0x7F0000)},
        {"btnSAAnswerGood", CheckmarkButtonSkin::instance(), QColor(0x007F00)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* b = qobject_cast<SkinnedButton*>(shell.widget(c.id));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->skin(), c.skin);
        // The face's middle column, as the picture draws it at the button's height.
        const QSizeF natural = Artwork(c.skin->upFace).naturalSize();
        // The width the face has when scaled to the button's height in its own proportions. The
        // button may be wider, so the comparison uses the middle column of each.
        const QSize drawnSize(qRound(natural.width() * b->height() / natural.height()), b->height());
        // An eighth of the way down is above the caption, so the sample sees the bare face. In a
        // button 85 px high that is row 10, while the caption area begins at row 25.
        const QPoint inButton(b->width() / 2, b->height() / 8);
        const QPoint inPicture(drawnSize.width() / 2, b->height() / 8);
        for (bool down : {false, true}) {
            // Shows the pressed face without a click, so nothing is submitted.
            b->setDown(down);
            const QImage grab = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            grab.save(TestPaths::outputDir() + "/toolbar-" + c.id + (down ? "-down.png" : "-up.png"));
            const QImage picture = PixelProbe::picture(down ? c.skin->downFace : c.skin->upFace, drawnSize);
            EXPECT_TRUE(PixelProbe::near(grab.pixelColor(inButton), picture.pixelColor(inPicture), 3)) << down;
            const QRect captionArea(0, b->height() * 3 / 10, b->width(), b->height() / 2);
            // Looks for the caption by its colour: more than 40 pixels close to it within the band
            // from 30 to 80 percent of the height. The distance of 24 lets the softened edges of
            // letters count.
            EXPECT_GT(PixelProbe::countNear(grab, c.caption, 24, captionArea), 40) << down;
        }
        // Leaves the button up, as a user's release would.
        b->setDown(false);
    }
}

// A window smaller than the design shrinks the shell's sizes by k, and in every window the
// fullest toolbars keep each element whole, apart from its neighbours, and the title clear of
// them. The fault it pins: a 336 x 560 window kept the full sizes, so Submit and D were cut
// off at the right and the title read "1 of".
TEST(ToolbarRoad, SmallWindowsShrinkTheShellAndCutNoElement)
{
    // A toolbar state filled as far as it gets, with a title and whether that title is expected to
    // be shortened at every size.
    struct SetCase {
        const char* name;
        const JRVSuiteToolbarStateIdentity* state;
        QSet<const JRVSuiteButtonIdentity*> hidden;
        QString title;
        bool elided;
    };
    const SetCase sets[] = {
        // The exam: Setup and Submit above, Close hidden without its place; A to D below.
        {"feQuestion", TS::FE_QUESTION, {B::CLOSE}, QStringLiteral("100 of 100"), false},
        // Every top button shown: the least room the title gets.
        {"mcQuestion", TS::MC_QUESTION, {}, QStringLiteral("100 of 100"), false},
        // Both pile counters above, the five buttons of the answer face below.
        {"saAnswer", TS::SA_ANSWER, {}, QStringLiteral("100 of 100"), false},
        {"longTitle",
         TS::MC_ANSWER_REVIEW,
         {},
         QStringLiteral("Instructions for answering every question of the final exam"),
         true},
    };
    // A window and its scale. The values fit the smaller of short side / 480 and long side / 800:
    // 320 x 480 gives min(0.667, 0.6) = 0.6, and 640 x 400 gives min(0.833, 0.8) = 0.8. Turning
    // the window, as in 800 x 480, leaves k at 1.
    struct Size {
        int width, height;
        double k;
    };
    // The last: the smallest window the shell allows, where captions fall below their floor size.
    const Size sizes[] = {{320, 480, 0.6}, {336, 560, 0.7}, {480, 800, 1.0},
                          {800, 480, 1.0}, {640, 400, 0.8}, {200, 240, 0.3}};

    Shell shell;
    shell.toolbars->setColors(QColor(0x003057), QColor(0x72A2D3));
    for (const Size& size : sizes) {
        for (const SetCase& set : sets) {
            const QString name = QStringLiteral("%1-%2x%3").arg(set.name).arg(size.width).arg(size.height);
            SCOPED_TRACE(name.toStdString());
            // Resized before the screen is built, so the toolbars are filled at the size under
            // test.
            shell.host.resize(size.width, size.height);
            RoadScreen* screen = shell.show(set.state);
            screen->setAutoFillBackground(true);
            screen->hidden = set.hidden;
            // Three digits in the title and both counters take the most room these labels are
            // given here.
            screen->labels = {{"topLabel", set.title}, {"lblBadPile", "100"}, {"lblGoodPile", "100"}};
            shell.toolbars->changeToolbar(JRVSuiteToolbarEvent(set.state));
            pump();
            // Saved before the checks, so a case that fails leaves its picture to look at.
            ASSERT_TRUE(shell.host.grab().save(TestPaths::outputDir() + "/small-" + name + ".png"));

            ToolbarGeometry::expectWholeAndApart(*shell.toolbars, &shell.host, size.k);
            for (const char* id : {"btnFE_A", "btnMC_D"}) {
                // Each belongs to a different question type, so at most one is on show; a hidden
                // one may still have the size of an earlier window.
                if (!shell.widget(id)->isHidden()) {
                    EXPECT_EQ(shell.widget(id)->width(), qRound(AppToolbars::ANSWER_BUTTON_WIDTH * size.k)) << id;
                }
            }
            const ToolbarTitle* title = ToolbarGeometry::title(*shell.toolbars);
            // text() keeps the whole title even when it does not fit; shownText() is what is
            // drawn. Comparing the two tells whether it was shortened.
            EXPECT_EQ(title->text(), set.title);
            EXPECT_EQ(title->shownText() != set.title, set.elided) << title->shownText().toStdString();
            if (set.elided) {
                // At least nine characters must remain, even in the 200 x 240 window.
                EXPECT_GT(title->shownText().size(), 8) << "the room left for the title is too small";
            }
        }
    }
}
