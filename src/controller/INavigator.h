#pragma once
#include <functional>

class IEngineView;
class IInputSink;
class QObject;
class ViewClass;
class ViewTransition;  // the screen framework's transition; never dereferenced by the core

// What a view navigator (a stack of screens) offers the engine, the drivers and the
// controller. The application's ViewNavigator implements it; tests use FakeNavigator.
//
// Implementations must also derive from QObject (for example `class ViewNavigator : public
// QWidget, public INavigator`): the process-wide slots of Animation hold navigators through
// a guarded pointer on that QObject, so a navigator destroyed with its outer screen reads
// back as none instead of dangling.
//
// Changes are requests: push, replace and pop return at once and the incoming screen is
// built on a later turn of the event loop (outer study screens read the engine's current
// state when they build, which must already show the new entry).
class INavigator {
public:
    virtual ~INavigator() = default;

    // The number of screens held, counting changes already requested.
    virtual int viewCount() const = 0;
    // The class of the top screen, counting changes already requested; nullptr when empty.
    virtual const ViewClass* activeViewClass() const = 0;
    // The active screen as it stands now (built and on top), or nullptr when there is none
    // or it does not offer IEngineView.
    virtual IEngineView* activeView() const = 0;

    // Requests a new screen of the class on top, with `data` as its data (the controller);
    // with a transition the change is animated by it, without one it is immediate.
    virtual void pushView(const ViewClass* viewClass, IInputSink* data, ViewTransition* transition = nullptr) = 0;
    // Requests that the top screen be replaced by a new screen of the class.
    virtual void replaceView(const ViewClass* viewClass, IInputSink* data, ViewTransition* transition = nullptr) = 0;
    // Requests that the top screen be removed.
    virtual void popView(ViewTransition* transition = nullptr) = 0;

    // Calls fn once every requested change has been carried out, a transition it plays
    // included, always later from the event loop, never from inside this call; not at all
    // once context is gone.
    virtual void whenSettled(QObject* context, std::function<void()> fn) = 0;
};
