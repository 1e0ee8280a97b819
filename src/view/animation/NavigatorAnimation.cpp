#include "NavigatorAnimation.h"

#include "controller/DirectionIdentity.h"
#include "controller/IInputSink.h"
#include "controller/INavigator.h"
#include "controller/TideIdentity.h"
#include "view/ViewNavigator.h"
#include "view/animation/AnimationTable.h"
#include "view/animation/ViewTransition.h"

namespace {
const DirectionIdentity* opposite(const DirectionIdentity* d)
{
    if (d == DirectionIdentity::UP)
        return DirectionIdentity::DOWN;
    if (d == DirectionIdentity::DOWN)
        return DirectionIdentity::UP;
    if (d == DirectionIdentity::LEFT)
        return DirectionIdentity::RIGHT;
    if (d == DirectionIdentity::RIGHT)
        return DirectionIdentity::LEFT;
    if (d == DirectionIdentity::UP_LEFT)
        return DirectionIdentity::DOWN_RIGHT;
    if (d == DirectionIdentity::DOWN_RIGHT)
        return DirectionIdentity::UP_LEFT;
    if (d == DirectionIdentity::UP_RIGHT)
        return DirectionIdentity::DOWN_LEFT;
    if (d == DirectionIdentity::DOWN_LEFT)
        return DirectionIdentity::UP_RIGHT;
    return nullptr;
}

QString nameOf(const NamedIdentity* identity)
{
    return identity ? identity->name() : QString();
}
}

NavigatorAnimation::NavigatorAnimation(int duration, QObject* parent) : Animation(duration, parent)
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
    _transition = createTransition();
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
    if (auto* view = dynamic_cast<ViewNavigator*>(navigator)) {
        view->whenSettled(this, [this, withTransition] {
            if (withTransition)
                completeAnimation();
            else
                startFakeTransitionTimer();
        });
    } else {
        startFakeTransitionTimer();
    }
    return true;
}

void NavigatorAnimation::startFakeTransitionTimer()
{
    _fakeTransitionTimer.start();
}

FlipAnimation::FlipAnimation(int duration, const DirectionIdentity* direction, const QString& mode, QObject* parent)
    : NavigatorAnimation(duration, parent), _direction(direction), _mode(mode)
{
}

QString FlipAnimation::runDirection() const
{
    if (isForward())
        return nameOf(_direction);
    if (_direction == DirectionIdentity::LEFT)
        return DirectionIdentity::RIGHT->name();
    if (_direction == DirectionIdentity::RIGHT)
        return DirectionIdentity::LEFT->name();
    return {};
}

SlideAnimation::SlideAnimation(int duration, const DirectionIdentity* direction, const QString& mode, QObject* parent)
    : NavigatorAnimation(duration, parent), _direction(direction), _mode(mode)
{
}

QString SlideAnimation::runDirection() const
{
    return nameOf(isForward() ? _direction : opposite(_direction));
}

QString SlideAnimation::runVariant() const
{
    if (isForward())
        return _mode;
    if (_mode == QLatin1String("cover"))
        return QStringLiteral("uncover");
    if (_mode == QLatin1String("uncover"))
        return QStringLiteral("cover");
    return {};
}

PageAnimation::PageAnimation(int duration, const DirectionIdentity* direction, const TideIdentity* tide,
                             QObject* parent)
    : NavigatorAnimation(duration, parent), _direction(direction), _tide(tide)
{
}

QString PageAnimation::runDirection() const
{
    return nameOf(_direction);
}

QString PageAnimation::runVariant() const
{
    if (isForward())
        return nameOf(_tide);
    if (_tide == TideIdentity::IN)
        return TideIdentity::OUT->name();
    if (_tide == TideIdentity::OUT)
        return TideIdentity::IN->name();
    return {};
}

// The runs' transitions. The run's direction and variant already carry the backward rules.
ViewTransition* FadeAnimation::createTransition()
{
    return AnimationTable::createTransition(AnimationTable::Kind::Fade, duration(), {}, {}, true).release();
}

ViewTransition* FlipAnimation::createTransition()
{
    return AnimationTable::createTransition(AnimationTable::Kind::Flip, duration(), runDirection(), runVariant(), true)
        .release();
}

ViewTransition* SlideAnimation::createTransition()
{
    return AnimationTable::createTransition(AnimationTable::Kind::Slide, duration(), runDirection(), runVariant(), true)
        .release();
}

ViewTransition* PageAnimation::createTransition()
{
    return AnimationTable::createTransition(AnimationTable::Kind::Page, duration(), runDirection(), runVariant(), true)
        .release();
}
