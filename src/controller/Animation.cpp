/*
 * Holds the process-wide input sink and navigators, and carries one screen change from request to
 * end. animate() records the run through prepareAnimation() and lets the driver start it in
 * finalizeAnimation(); completeAnimation() later closes it, tells listeners and submits the
 * automatic input. _animating guards against overlapping runs and repeated endings, while
 * _insideAnimate delays an ending that arrives before animate() has returned.
 */
#include "Animation.h"

#include "CommandIdentity.h"
#include "Log.h"
#include "TestReset.h"
#include "controller/IInputSink.h"
#include "controller/INavigator.h"

#include <QPointer>
#include <QTimer>
#include <exception>

namespace {
// A navigator slot that cannot dangle: the pointer is valid only while its QObject lives.
struct NavigatorSlot {
    QPointer<QObject> object;
    INavigator* navigator = nullptr;

    INavigator* get() const { return object.isNull() ? nullptr : navigator; }
    void set(INavigator* value, const char* slotName)
    {
        QObject* asObject = dynamic_cast<QObject*>(value);
        if (value != nullptr && asObject == nullptr) {
            Log::it().error(QStringLiteral("Animation:set%1").arg(QLatin1String(slotName)),
                            QStringLiteral("Refused a navigator that is not a QObject."));
            // A refusal empties the slot too, so the former navigator does not stay in use.
            value = nullptr;
        }
        object = asObject;
        navigator = value;
    }
};

IInputSink* mainAppSlot = nullptr;
NavigatorSlot navigatorSlot;
NavigatorSlot innerNavigatorSlot;
}

IInputSink* Animation::mainApp()
{
    return mainAppSlot;
}

void Animation::setMainApp(IInputSink* app)
{
    TestReset::exchange(mainAppSlot, app);
}

INavigator* Animation::navigator()
{
    return navigatorSlot.get();
}

void Animation::setNavigator(INavigator* navigator)
{
    // Copied before set() changes it; the reset restores the guard and the pointer together.
    TestReset::add([before = navigatorSlot] { navigatorSlot = before; });
    navigatorSlot.set(navigator, "Navigator");
}

INavigator* Animation::innerNavigator()
{
    return innerNavigatorSlot.get();
}

void Animation::setInnerNavigator(INavigator* navigator)
{
    TestReset::add([before = innerNavigatorSlot] { innerNavigatorSlot = before; });
    innerNavigatorSlot.set(navigator, "InnerNavigator");
}

INavigator* Animation::currentNavigator()
{
    // A destroyed inner navigator reads as null, so the run falls back to the main one.
    INavigator* inner = innerNavigator();
    return inner != nullptr ? inner : navigator();
}

// A duration of -5 becomes 0 and 20000 becomes 10000.
Animation::Animation(int duration, QObject* parent) : QObject(parent), _duration(qBound(0, duration, MAX_DURATION)) {}

bool Animation::animate(const ViewClass* deeper, const ViewClass* shallower, bool forward)
{
    if (!prepareAnimation(deeper, shallower, forward))
        return false;
    _insideAnimate = true;
    const bool started = finalizeAnimation();
    _insideAnimate = false;
    if (!started)
        _animating = false;
    return started;
}

bool Animation::prepareAnimation(const ViewClass* deeper, const ViewClass* shallower, bool forward)
{
    if (_animating)
        return false;
    if (deeper == nullptr && shallower == nullptr)
        return false;
    _animationDirection = forward;
    _outgoingView = forward ? shallower : deeper;
    _incomingView = forward ? deeper : shallower;
    _animating = true;
    return true;
}

void Animation::completeAnimation()
{
    if (!_animating)
        return;
    // Once the run has started, _animating stays true until the delayed call, so another animate()
    // is refused meanwhile; if the driver is destroyed first, the timer drops the call.
    if (_insideAnimate) {
        // The engine appends or removes the history entry only after animate() returns.
        QTimer::singleShot(0, this, [this]() { completeAnimation(); });
        return;
    }
    _animating = false;
    // The driver is already idle here, so a throw cannot leave it stuck as running; a throwing
    // listener also prevents the automatic input.
    try {
        emit animationComplete();
        if (IInputSink* app = mainApp())
            app->submitInput(_animationDirection ? CommandIdentity::AUTO_FORWARD : CommandIdentity::AUTO_REVERSE);
    } catch (const std::exception& error) {
        Log::it().error(QStringLiteral("Animation:completeAnimation"), QString::fromUtf8(error.what()));
    } catch (...) {
        Log::it().error(QStringLiteral("Animation:completeAnimation"), QStringLiteral("Unknown error."));
    }
}
