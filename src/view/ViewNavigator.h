#pragma once
#include "controller/INavigator.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class SuiteView;

// A stack of screens shown one at a time, filling the navigator. The main navigator sits
// in the shell's column; an inner navigator lives inside an outer study screen.
//
// push, replace and pop only record the change: the screens are built, shown and told
// about it on a later turn of the event loop, after the caller has returned. A change
// with a transition runs it between the two screens; the incoming screen is activated
// when it has ended. Screens of an inner navigator are activated only while the outer
// screen holding it is the active one. Screens leave with deleteLater.
class ViewNavigator : public QWidget, public INavigator {
    Q_OBJECT
public:
    // Plays a transition over `area` from the outgoing to the incoming screen (either may
    // be null) and calls `done` once it has ended, later on the event loop. False when it
    // cannot play it; the change then completes without it.
    using TransitionRunner = std::function<bool(ViewTransition* transition, QWidget* area, QWidget* outgoing,
                                                QWidget* incoming, std::function<void()> done)>;

    explicit ViewNavigator(QWidget* parent = nullptr);
    ~ViewNavigator() override;

    // INavigator
    int viewCount() const override { return int(_logical.size()); }
    const ViewClass* activeViewClass() const override;
    IEngineView* activeView() const override;
    void pushView(const ViewClass* viewClass, IInputSink* data, ViewTransition* transition = nullptr) override;
    void replaceView(const ViewClass* viewClass, IInputSink* data, ViewTransition* transition = nullptr) override;
    void popView(ViewTransition* transition = nullptr) override;

    // The screen on top as it stands now (built), or none.
    SuiteView* activeScreen() const;
    QList<SuiteView*> screens() const;
    // Changes recorded but not yet carried out, or a transition still playing.
    bool isChanging() const { return !_pending.isEmpty() || _transitionRunning || _scheduled; }
    // Calls fn once every recorded change has been carried out (on the next turn when none is
    // pending), always from the event loop, never from inside this call.
    void whenSettled(QObject* context, std::function<void()> fn) override;

    // The outer screen holding this navigator, or none for the main navigator.
    SuiteView* hostScreen() const;
    // Whether screens brought in here may be activated now.
    bool isLive() const;
    void hostActivated();
    void hostRemoving();
    void hostDeactivated();

    // How far the shell's raised toolbar buttons reach over the navigator's bottom edge; every
    // screen here, and each one built later, is told (SuiteView::setBottomCover).
    int bottomCover() const { return _bottomCover; }
    void setBottomCover(int pixels);

    // What a transition shows where no screen covers the area: the edition's colour, given
    // once by the shell to the main navigator. An inner navigator takes that of the navigator
    // around it; with none given, the navigator's window colour.
    void setEditionColor(const QColor& color) { _editionColor = color; }
    QColor transitionBackground() const;

    // How transitions are played; without a runner a change with a transition completes
    // as one without (the transitions plug in here). Gives the runner it replaced.
    static TransitionRunner setTransitionRunner(TransitionRunner runner);

signals:
    // A recorded change has been carried out (the incoming screen is built and in place).
    void changeApplied();
    // A change with a transition has ended and the incoming screen is active.
    void transitionEnded();
    // The main navigator is about to play a transition to `screen`, which is built and laid out
    // with its pages; its picture is taken once the listeners have returned. The shell shows the
    // screen's toolbars here, so that it is pictured in the room it keeps afterwards.
    void screenArriving(SuiteView* screen);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Op { Push, Replace, Pop };
    struct Pending {
        Op op;
        const ViewClass* viewClass;
        IInputSink* data;
        ViewTransition* transition;
    };
    struct LogicalEntry {
        const ViewClass* viewClass;
        IInputSink* data;
    };

    void schedule();
    void processPending();
    void apply(const Pending& change);
    void finish(SuiteView* outgoing, bool outgoingLeaves, SuiteView* incoming, bool withTransition);
    SuiteView* build(const ViewClass* viewClass, IInputSink* data);
    // Carries out now what the screen's inner navigators and its update notices would do on
    // the next turns, so that a picture of it taken next is the screen as it will show.
    static void makeReady(SuiteView* screen);
    void settle();

    QList<LogicalEntry> _logical;
    QList<QPointer<SuiteView>> _screens;
    // The screen leaving in a transition keeps its place in the window while the navigator's
    // room changes under it.
    QPointer<SuiteView> _leaving;
    QList<Pending> _pending;
    QList<QPair<QPointer<QObject>, std::function<void()>>> _settledCallbacks;
    bool _scheduled = false;
    bool _transitionRunning = false;
    int _bottomCover = 0;
    QColor _editionColor;
};
