#pragma once
#include <QObject>

class IInputSink;
class INavigator;
class ViewClass;

// Base of the screen-change drivers (SansAnimation, FadeAnimation, ... in the screen
// framework; FakeAnimation in the tests). One instance runs at most one change at a time.
//
// The run protocol, shared by every driver:
//   1. The engine calls animate(deeper, shallower, forward). prepareAnimation() refuses while
//      this driver is running or when both classes are none; otherwise it records the run
//      (forward: shallower goes, deeper comes; backward: the reverse) and marks it running.
//   2. The driver's finalizeAnimation() does the navigator work in currentNavigator() and
//      arranges for the end of its transition (or its timer) to call completeAnimation().
//   3. completeAnimation() marks the driver idle first (a listener may start the next run of
//      the same driver at once), emits animationComplete(), then submits AUTO_FORWARD after a
//      forward run or AUTO_REVERSE after a backward one to mainApp(), with no navigator and
//      no information.
// The end of a run is never delivered from inside animate(): a completeAnimation() made
// during animate() is put off to the next turn of the event loop. No exception leaves
// completeAnimation(); one that escapes a listener or the input is logged.
class Animation : public QObject {
    Q_OBJECT
public:
    static constexpr int MAX_DURATION = 10000;

    ~Animation() override = default;

    // Process-wide slots. mainApp receives the automatic inputs and is the data of every
    // screen a driver brings in; navigator is the main navigator; innerNavigator, when set,
    // is the inner navigator of an outer study screen in which the next change runs (the
    // controller's input is its one writer: it designates it and drops it again). Both
    // navigators are held through a guarded pointer: a destroyed navigator reads as none.
    // A navigator that is not also a QObject cannot be guarded and is refused (logged).
    static IInputSink* mainApp();
    static void setMainApp(IInputSink* app);
    static INavigator* navigator();
    static void setNavigator(INavigator* navigator);
    static INavigator* innerNavigator();
    static void setInnerNavigator(INavigator* navigator);
    // The navigator a run uses: innerNavigator() when set, else navigator().
    static INavigator* currentNavigator();

    // Starts one change of screens and returns at once. False when the driver declines:
    // it is still running a change, both classes are none, or its finalizeAnimation()
    // could not start the change. A declined request has no effect and no later event.
    bool animate(const ViewClass* deeper, const ViewClass* shallower, bool forward);

    int duration() const { return _duration; }
    bool isAnimating() const { return _animating; }
    // The run in progress (or the last one).
    const ViewClass* outgoingView() const { return _outgoingView; }
    const ViewClass* incomingView() const { return _incomingView; }
    bool isForward() const { return _animationDirection; }

signals:
    // The run has ended; emitted after the driver is idle and before the automatic input.
    void animationComplete();

protected:
    // The duration in milliseconds, clamped to 0..MAX_DURATION.
    explicit Animation(int duration, QObject* parent = nullptr);

    // Step 1 above; animate() calls it. True when the run may go ahead.
    bool prepareAnimation(const ViewClass* deeper, const ViewClass* shallower, bool forward);
    // Step 2 above: the driver's part. False declines (the run is dropped as if never started).
    virtual bool finalizeAnimation() = 0;
    // Step 3 above. Does nothing when no run is in progress.
    void completeAnimation();

private:
    int _duration;
    bool _animating = false;
    bool _insideAnimate = false;
    const ViewClass* _outgoingView = nullptr;
    const ViewClass* _incomingView = nullptr;
    bool _animationDirection = true;
};
