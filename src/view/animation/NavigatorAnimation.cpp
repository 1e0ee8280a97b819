/*
 * Carries out one screen change on the navigator and reports its end through completeAnimation().
 * finalizeAnimation() first settles what lies on top, then builds the transition from runMotion()
 * and hands it to a push, replace or pop. The driver subclasses add no behaviour of their own:
 * they only fill in the Motion that the base keeps.
 */
#include "NavigatorAnimation.h"

#include "controller/IInputSink.h"
#include "controller/INavigator.h"
#include "view/animation/AnimationTable.h"
#include "view/animation/ViewTransition.h"

using namespace AnimationVocabulary;

NavigatorAnimation::NavigatorAnimation(int duration, const Motion& motion, QObject* parent)
    : Animation(duration, parent), _motion(motion)
{
    _fakeTransitionTimer.setSingleShot(true);
    _fakeTransitionTimer.setTimerType(Qt::PreciseTimer);
    _fakeTransitionTimer.setInterval(10);
    connect(&_fakeTransitionTimer, &QTimer::timeout, this, [this] { completeAnimation(); });
}

bool NavigatorAnimation::finalizeAnimation()
{
    INavigator* navigator = currentNavigator();
    if (!navigator)
        return false;
    const ViewClass* outgoing = outgoingView();
    const ViewClass* incoming = incomingView();
    IInputSink* app = mainApp();

    // The last view is kept even when it is not the outgoing one, so that it can be replaced
    // rather than leave the navigator empty. With A, B, C and outgoing B, C is popped; with A, B
    // and outgoing C, B is popped and A replaced by C.
    while (navigator->viewCount() > 0) {
        if (navigator->activeViewClass() == outgoing || navigator->viewCount() == 1)
            break;
        navigator->popView(nullptr);
    }
    if (outgoing && navigator->activeViewClass() != outgoing) {
        if (navigator->viewCount() == 0)
            navigator->pushView(outgoing, app, nullptr);
        else
            navigator->replaceView(outgoing, app, nullptr);
    }

    // The previous run's transition has ended (a driver runs one change at a time).
    if (_transition)
        _transition->deleteLater();
    // Ownership leaves the unique_ptr here and passes to this object as QObject parent, unless the
    // transition already has one. Sans stores nullptr, so the next run has nothing to delete.
    _transition = AnimationTable::createTransition(duration(), runMotion()).release();
    if (_transition && !_transition->parent())
        _transition->setParent(this);
    if (incoming) {
        if (navigator->viewCount() == 0)
            navigator->pushView(incoming, app, _transition);
        else
            navigator->replaceView(incoming, app, _transition);
    } else {
        navigator->popView(_transition);
    }

    // The end is awaited once the navigator has carried the change out, so the timer can
    // never overtake the change it stands in for.
    const bool withTransition = _transition != nullptr;
    // The flag is captured by value, so the callback goes by what this run started with and not by
    // the member's later state.
    navigator->whenSettled(this, [this, withTransition] {
        if (withTransition)
            completeAnimation();
        else
            startFakeTransitionTimer();
    });
    return true;
}

void NavigatorAnimation::startFakeTransitionTimer()
{
    // The wait is the fixed 10 ms interval; the duration given to the driver plays no part in it.
    _fakeTransitionTimer.start();
}

Motion NavigatorAnimation::runMotion() const
{
    return isForward() ? _motion : _motion.reversed();
}

// The initializer is positional and follows the order of Motion's members: kind, direction,
// slideMode, tide, flipMode. Each {} leaves that variant empty.
FlipAnimation::FlipAnimation(int duration, std::optional<Direction> direction, std::optional<FlipMode> mode,
                             QObject* parent)
    : NavigatorAnimation(duration, {Kind::Flip, direction, {}, {}, mode}, parent)
{
}

SlideAnimation::SlideAnimation(int duration, std::optional<Direction> direction, std::optional<SlideMode> mode,
                               QObject* parent)
    : NavigatorAnimation(duration, {Kind::Slide, direction, mode, {}, {}}, parent)
{
}

PageAnimation::PageAnimation(int duration, std::optional<Direction> direction, std::optional<Tide> tide,
                             QObject* parent)
    : NavigatorAnimation(duration, {Kind::Page, direction, {}, tide, {}}, parent)
{
}
