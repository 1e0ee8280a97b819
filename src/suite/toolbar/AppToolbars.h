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
class QKeyEvent;
class JRVSuiteToolbarEvent;
class SuiteView;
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
// out of it (Qt clips a child to its parent); at the window's edge a row stands out on the
// screen's side only, so no button passes the edge. Where a row is empty it lets taps through.
//
// Sizes are authored for the 480 x 800 design (800 x 480 turned). In a smaller window every
// size of the shell (area and element heights, widths, margins, caption and label fonts) is
// multiplied by the scale k, recomputed at each resize of the host; the screens between the
// areas lay themselves out to the room they get and take no part in it. The title is drawn
// in the room between the buttons and counters shown beside it, elided where it must be.
//
// Desktop keys: Escape and Back are BACK, the Menu key MENU, F1 and Search SEARCH, the
// Home-page key HOME. Auto-repeated key presses are ignored.
//
// One class in four files: AppToolbars.cpp (the areas and the events watched),
// AppToolbarCatalogue.cpp (the toolbars, their elements and the sets), AppToolbarLayout.cpp
// (scale, rows and room) and AppToolbarRoad.cpp (from a press or a key to the controller).
class AppToolbars : public QObject {
    Q_OBJECT
public:
    static constexpr int TOOLBAR_HEIGHT = 55;
    static constexpr QRgb TOOLBAR_LABEL_COLOR = 0xFFCC66;
    static constexpr int TOOLBAR_LABEL_SIZE = 32;
    static constexpr int ANSWER_BUTTON_WIDTH = 100;
    static constexpr int DESIGN_WIDTH = 480;
    static constexpr int DESIGN_HEIGHT = 800;

    // k = min(1, W / 480, H / 800) upright, min(1, W / 800, H / 480) in a window at least as
    // wide as tall.
    static double scaleFor(const QSize& window);
    double scale() const { return _scale; }
    // A size of the design at the current scale, rounded, never below 1.
    int scaled(int designSize) const;

    enum class Key { None, Back, Menu, Search, Home };

    explicit AppToolbars(QWidget* host, QObject* parent = nullptr);
    ~AppToolbars() override;

    QWidget* topToolbar() const { return _topToolbar; }
    QWidget* bottomToolbar() const { return _bottomToolbar; }
    // A component of the layout by its id (its object name): a container, button or label.
    QWidget* component(const QString& id) const { return _components.value(id); }

    // Start-up: the listener, then every toolbar; then the toolbar sets.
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
    // The set of the screen a transition is about to bring in, shown at once with the room it
    // leaves the screen (the host's column is laid out again now); the current state stays.
    void showArrivingToolbars(SuiteView* screen);
    // Either of the two, by the event's type.
    void toolbarEvent(const JRVSuiteToolbarEvent& event);
    void onClick(QWidget* component);
    // A key-down; true when its default action is to be prevented.
    bool handleKey(Key key);
    bool handleButtonPress(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button,
                           const JRVSuiteCommandIdentity* command, const QVariant& moreInfo = QVariant());

    static Key keyFor(int qtKey);

    // How far the bottom row's raised buttons reach up over the screen above the bottom
    // area; 0 while the area is hidden.
    int bottomCover() const { return _bottomCover; }

signals:
    void bottomCoverChanged(int pixels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class LabelKind { Title, Counter };

    // Sizes of the design; each is drawn at the shell's scale.
    static constexpr int ROW_TOP = 2;  // a row lies this far below its area's top edge
    static constexpr int ROW_MARGIN = 4;
    static constexpr int ROW_SPACING = 3;
    static constexpr int BUTTON_MAX_WIDTH = 200;
    // Room for "Submit" in the caption size; three of them leave the title room for "100 of 100".
    static constexpr int TOP_BUTTON_WIDTH = 96;
    static constexpr int COUNTER_WIDTH = 80;
    static constexpr int CAPTION_SIZE = 22;

    QWidget* makeContainer(const QString& id, bool top, bool labelsOnly);
    // A toolbar button; one given no skin gets the yellow one when its element is made.
    QWidget* makeButton(const QString& id, QWidget* container, int width = 0, const ButtonSkin* skin = nullptr);
    QWidget* makeLabel(const QString& id, QWidget* container, LabelKind kind);
    void addStretch(QWidget* container);
    void defineToolbar(const JRVSuiteToolbarIdentity* identity, QWidget* container,
                       const QList<ViewToolbarElement>& elements, bool top = false);
    // Sizes every component of the shell to the current scale.
    void applyScale();
    // How far a bottom element stands out of its area above and below (15 at full size).
    int overhang() const;
    void placeContainers();
    void showSet(const ViewToolbarSet* set, SuiteView* screen);
    // After the rows changed (set, visibility, size): the title's room, the tap masks, then
    // one caption size for the buttons of a row whose captions are of one size.
    void arrangeRows();
    // Shares each row's room out among its buttons of no fixed width.
    void shareRows();
    void fitTitle();
    void updateMasks();
    void matchCaptions();
    void resetPileCounters();
    SuiteView* activeScreen() const;
    // A key event of a window; true when it is to go no further.
    bool filterKey(QObject* window, QKeyEvent* key);

    QWidget* _host;
    QWidget* _topToolbar;
    QWidget* _bottomToolbar;
    QHash<QString, QWidget*> _components;
    // Width of the design of the components that have one: fixed, or the most they may take.
    struct DesignWidth {
        int width;
        bool fixed;
    };
    QHash<QWidget*, DesignWidth> _designWidths;
    QList<ViewToolbarElement> _elements;
    double _scale = 1;
    int _bottomCover = 0;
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
