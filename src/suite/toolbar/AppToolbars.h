#pragma once
#include "suite/toolbar/ViewToolbarSet.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <initializer_list>

class ButtonSkin;
class IInputSink;
class JRVSuiteToolbarEvent;
class ViewNavigator;

// The toolbar half of the shell: the two toolbar areas with the application's toolbars and
// toolbar sets, and the one road from a tap, a simulated press (a swipe) or a hardware key
// to the controller. Every press ends in handleButtonPress: the main navigator's active
// screen is asked whether it takes the press and in which navigator its change runs, and
// the command goes to the controller's submitInput.
//
// The areas are children of the host (the shell's content widget); the shell puts them in
// its column around the main navigator. The toolbar rows lie over the areas as children of
// the host too, 15 pixels taller above and below, so that buttons higher than an area stand
// out of it (Qt clips a child to its parent). Where a row is empty it lets taps through.
//
// Desktop keys: Escape and Back are BACK, the Menu key MENU, F1 and Search SEARCH, the
// Home-page key HOME. Auto-repeated key presses are ignored.
class AppToolbars : public QObject {
    Q_OBJECT
public:
    static constexpr int TOOLBAR_HEIGHT = 55;
    static constexpr QRgb TOOLBAR_LABEL_COLOR = 0xFFCC66;
    static constexpr int TOOLBAR_LABEL_SIZE = 32;
    static constexpr int ANSWER_BUTTON_WIDTH = 100;

    enum class Key { None, Back, Menu, Search, Home };

    explicit AppToolbars(QWidget* host, QObject* parent = nullptr);
    ~AppToolbars() override;

    QWidget* topToolbar() const { return _topToolbar; }
    QWidget* bottomToolbar() const { return _bottomToolbar; }
    // A component of the layout by its id (its object name): a container, button or label.
    QWidget* component(const QString& id) const { return _components.value(id); }

    // Start-up: the listener, then the nineteen toolbars; then the eighteen sets.
    void defineToolbars();
    void defineToolbarSets();
    ViewToolbarSet* createToolbarSet(const JRVSuiteToolbarStateIdentity* state,
                                     std::initializer_list<const JRVSuiteToolbarIdentity*> toolbars);
    const ViewToolbarSet* toolbarSet(const JRVSuiteToolbarStateIdentity* state) const;
    const JRVSuiteToolbarStateIdentity* currentToolbar() const { return _currentToolbar; }

    void setNavigator(ViewNavigator* navigator);
    void setController(IInputSink* controller) { _controller = controller; }
    void setExitHandler(std::function<void()> handler) { _exit = std::move(handler); }
    // The window whose keys are the app's: BACK, MENU and SEARCH pressed in another window
    // (an open alert) are left to that window. Without one, every window counts.
    void setKeyWindow(QWidget* window) { _keyWindow = window; }
    // Installs the key listener on the application.
    void listenToKeys();
    // The edition's toolbar colours.
    void setColors(const QColor& dark, const QColor& light);

    // The listeners.
    void changeToolbar(const JRVSuiteToolbarEvent& event);
    void pressButton(const JRVSuiteToolbarEvent& event);
    // Either of the two, by the event's type.
    void toolbarEvent(const JRVSuiteToolbarEvent& event);
    void onClick(QWidget* component);
    // A key-down; true when its default action is to be prevented.
    bool handleKey(Key key);
    bool handleButtonPress(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button,
                           const JRVSuiteCommandIdentity* command, const QVariant& moreInfo = QVariant());

    static Key keyFor(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeContainer(const QString& id, bool top, bool labelsOnly);
    // A toolbar button; one given no skin gets the yellow one when its element is made.
    QWidget* makeButton(const QString& id, QWidget* container, int width = 0, const ButtonSkin* skin = nullptr);
    QWidget* makeLabel(const QString& id, QWidget* container, bool atEnd = false);
    void addStretch(QWidget* container);
    void placeContainers();
    void updateMasks();
    void resetPileCounters();
    SuiteView* activeScreen() const;

    QWidget* _host;
    QWidget* _topToolbar;
    QWidget* _bottomToolbar;
    QHash<QString, QWidget*> _components;
    QList<QWidget*> _topContainers;
    QList<QWidget*> _bottomContainers;
    QHash<const JRVSuiteToolbarStateIdentity*, ViewToolbarSet*> _toolbarState;
    const JRVSuiteToolbarStateIdentity* _currentToolbar = nullptr;
    QPointer<ViewNavigator> _navigator;
    IInputSink* _controller = nullptr;
    std::function<void()> _exit;
    QPointer<QWidget> _keyWindow;
    bool _listeningToKeys = false;
};
