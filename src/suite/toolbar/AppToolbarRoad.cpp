#include "AppToolbars.h"

#include "IdentityAliases.h"
#include "controller/IInputSink.h"
#include "controller/JRVSuiteToolbarEvent.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "view/ErrorBoundary.h"
#include "view/SuiteView.h"
#include "view/ViewNavigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QWindow>

// The button road: the screen's announcements, and a tap, a simulated press or a key mapped
// to its command, asked of the active screen and submitted to the controller.

void AppToolbars::listenToKeys()
{
    if (_listeningToKeys || !qApp)
        return;
    qApp->installEventFilter(this);
    _listeningToKeys = true;
}

AppToolbars::Key AppToolbars::keyFor(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return Key::Back;
    case Qt::Key_Menu:
        return Key::Menu;
    case Qt::Key_Search:
    case Qt::Key_F1:
        return Key::Search;
    case Qt::Key_HomePage:
        return Key::Home;
    default:
        return Key::None;
    }
}

// Only the window's copy of a key event: the widget copies that follow would count the same
// press again.
bool AppToolbars::filterKey(QObject* window, QKeyEvent* key)
{
    const Key k = keyFor(key->key());
    if (k == Key::None)
        return false;
    const bool appWindow = !_keyWindow || _keyWindow->windowHandle() == window;
    if (k != Key::Home && !appWindow)
        return false;
    if (key->type() == QEvent::KeyRelease)
        return k == Key::Back;
    if (key->isAutoRepeat())
        return k == Key::Back;
    bool prevent = false;
    ErrorBoundary::run(QStringLiteral("AppToolbars:handleKeys"), [&] { prevent = handleKey(k); });
    return prevent || k == Key::Back;
}

// --- from the announcements and presses to the controller ------------------------------

void AppToolbars::toolbarEvent(const JRVSuiteToolbarEvent& event)
{
    if (event.type() == JRVSuiteToolbarEvent::CHANGE_TOOLBAR)
        changeToolbar(event);
    else if (event.type() == JRVSuiteToolbarEvent::PRESS_BUTTON)
        pressButton(event);
}

void AppToolbars::changeToolbar(const JRVSuiteToolbarEvent& event)
{
    if (const ViewToolbarSet* set = toolbarSet(event.toolbar()))
        showSet(set, activeScreen());
    _currentToolbar = event.toolbar();
}

void AppToolbars::showArrivingToolbars(SuiteView* screen)
{
    const ViewToolbarSet* set = screen ? toolbarSet(screen->arrivingToolbarState()) : nullptr;
    if (!set)
        return;
    // Shown before the screen's first frame, so that it comes in with the room it keeps; it
    // becomes the current state only when the screen announces it.
    showSet(set, screen);
    if (QLayout* column = _host->layout())
        column->activate();
}

void AppToolbars::pressButton(const JRVSuiteToolbarEvent& event)
{
    const ViewToolbarSet* set = toolbarSet(event.toolbar());
    if (!set)
        return;
    const ViewToolbarElement* element = set->findButtonByIdentity(event.button());
    if (!element)
        return;
    handleButtonPress(event.toolbar(), element->button(), element->command(), element->moreInfo());
}

void AppToolbars::onClick(QWidget* component)
{
    if (!qobject_cast<QAbstractButton*>(component))
        return;
    if (!_currentToolbar)
        return;
    const ViewToolbarSet* set = toolbarSet(_currentToolbar);
    if (!set)
        return;
    const ViewToolbarElement* element = set->findButtonById(component->objectName());
    if (!element)
        return;
    const JRVSuiteButtonIdentity* button = element->button();
    const JRVSuiteCommandIdentity* command = element->command();
    if (!handleButtonPress(set->state(), button, command, element->moreInfo()))
        return;
    // A press that changed the screen has only scheduled the change: the screen asked now
    // is still the one that took the press, and the new one announces its own set later.
    // Only refresh while no newer announcement has replaced the set.
    if (_currentToolbar != set->state())
        return;
    // Nor while the press has started a change of screen: the leaving screen already reads the
    // study's next place (none past the last note) and would blank its title and buttons as it
    // goes; the arriving screen brings its own set.
    if (!(_navigator && _navigator->isChanging())) {
        set->showToolbars(activeScreen());
        arrangeRows();
    }
    if ((set->state() == TS::SA_QUESTION || set->state() == TS::SA_ANSWER) && command == C::CLOSE)
        resetPileCounters();
}

bool AppToolbars::handleKey(Key key)
{
    switch (key) {
    case Key::Home:
        if (_exit)
            _exit();
        return false;
    case Key::Back:
        if (_currentToolbar)
            handleButtonPress(_currentToolbar, B::CLOSE, C::CLOSE);
        return true;
    case Key::Menu:
        if (_currentToolbar)
            handleButtonPress(_currentToolbar, B::SETUP, C::SETUP);
        return false;
    case Key::Search:
        if (_currentToolbar)
            handleButtonPress(_currentToolbar, B::HELP, C::HELP);
        return false;
    case Key::None:
        break;
    }
    return false;
}

void AppToolbars::resetPileCounters()
{
    for (const char* id : {"lblBadPile", "lblGoodPile"})
        if (auto* l = qobject_cast<QLabel*>(component(QString::fromLatin1(id))))
            l->setText(QStringLiteral("0"));
}

bool AppToolbars::handleButtonPress(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button,
                                    const JRVSuiteCommandIdentity* command, const QVariant& moreInfo)
{
    if ((state == TS::SA_QUESTION || state == TS::SA_ANSWER) && command == C::CLOSE)
        resetPileCounters();
    SuiteView* screen = activeScreen();
    if (screen && !screen->isOKToProcess(state, button))
        return false;
    INavigator* navigator = screen ? screen->navigatorToUse(command, button) : nullptr;
    if (!_controller)
        return false;
    return _controller->submitInput(command, navigator, moreInfo);
}
