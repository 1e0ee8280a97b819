#include "StateMachine.h"

#include "CommandIdentity.h"
#include "Log.h"
#include "controller/Animation.h"
#include "controller/AnimationIdentity.h"
#include "controller/IEngineView.h"
#include "controller/INavigator.h"
#include "controller/ShiftStateTransition.h"
#include "controller/StateIdentity.h"
#include "controller/ViewClass.h"

namespace {
QString nameOf(const NamedIdentity* identity)
{
    return identity != nullptr ? identity->name() : QString();
}
QString nameOf(const ViewClass* viewClass)
{
    return viewClass != nullptr ? viewClass->name() : QStringLiteral("none");
}
}

StateMachine::StateMachine(const StateIdentity* initial, QList<State> states, Productions productions,
                           Animations animations, QObject* parent)
    : QObject(parent), _initial(initial), _states(std::move(states)), _productions(std::move(productions)),
      _animations(std::move(animations))
{
}

void StateMachine::start(std::optional<QList<BackTrack>> history, const ViewClass* excluded)
{
    if (_started)
        return;
    const bool restoring = history.has_value();
    // Only a damaged or outdated saved stack has entries the table does not know; popping
    // down to one would leave the machine dead, so such a stack is not taken at all.
    if (restoring && !isRestorable(*history)) {
        // The fresh start passes no excluded class, so the initial state's screen is accepted even
        // when it is the excluded one.
        start();
        return;
    }
    setHistory(std::move(history));
    const std::optional<BackTrack> top = peekHistory();
    const State* state = top ? lookupState(top->state()) : nullptr;
    // An empty restored list passes isRestorable() but has no top, so it falls through to the
    // fresh start below.
    if (state != nullptr && state->view() != nullptr && state->view() != excluded) {
        // Set before the signal, so that a listener calling start() again returns at once.
        _started = true;
        emit push(ViewEvent(ViewEvent::PUSH, state->view()));
        return;
    }
    // Only a restore retries. The retry carries no history, so it cannot recurse again; if the
    // initial state has no screen either, the machine stays unstarted and a later call may try
    // again.
    if (restoring)
        start();
}

bool StateMachine::isRestorable(const QList<BackTrack>& history) const
{
    for (const BackTrack& entry : history) {
        if (entry.input() == nullptr || lookupState(entry.state()) == nullptr)
            return false;
    }
    return true;
}

bool StateMachine::newInput(const CommandIdentity* input, const QVariant& info)
{
    const bool automatic = CommandIdentity::isAutomatic(input);
    if (_inProgress && !automatic) {
        // NOP ends the chain even while an animation runs; that animation's automatic input
        // still arrives later and is taken. No production submits NOP during an animation.
        if (input == CommandIdentity::NOP)
            return haltProcessing();
        Log::it().warning(QStringLiteral("StateMachine:newInput"),
                          QStringLiteral("Rejected input '%1' because the state machine is busy.").arg(nameOf(input)));
        return false;
    }
    const std::optional<BackTrack> top = peekHistory();
    const State* state = top ? lookupState(top->state()) : nullptr;
    if (state == nullptr) {
        Log::it().error(
            QStringLiteral("StateMachine:newInput"),
            QStringLiteral("Rejected input '%1' because the state machine stack is invalid.").arg(nameOf(input)));
        return false;
    }
    // Tested before the row is run, so the stop state wins over its own row. For example, after
    // popHistoryWithAnimation(home) has brought home back on top, the next automatic input halts
    // here even if home has a row for it; on top of another state that input would run the state's
    // row and the chain would go on.
    if (automatic && _stopState != nullptr && _stopState == state->state())
        return haltProcessing();
    // `state` points into the table, which never changes, so it stays valid while the row
    // runs and rewrites the history.
    if (state->processFor(*this, input, info))
        return true;
    // An automatic input without a row is the normal end of a chain, not an error. Other inputs
    // return false and leave the flags and the stop state untouched.
    if (automatic || input == CommandIdentity::NOP)
        return haltProcessing();
    return false;
}

bool StateMachine::haltProcessing()
{
    // Both fields are cleared before the signal because listeners run inside this call, and an
    // input they submit would otherwise be rejected as busy.
    _inProgress = false;
    _stopState = nullptr;
    emit finished();
    return false;
}

void StateMachine::returnToIdle()
{
    _inProgress = false;
    _stopState = nullptr;
}

void StateMachine::pushHistory(const BackTrack& entry)
{
    _history.append(entry);
}

void StateMachine::pushHistoryWithAnimation(const BackTrack& entry, const StateIdentity* stopState)
{
    // Null leaves an earlier stop state in force rather than clearing it.
    if (stopState != nullptr)
        _stopState = stopState;
    // Must precede the append: doAnimation() takes the top of the history as the state beneath the
    // entry.
    const AnimationStart started = doAnimation(entry, true);
    _history.append(entry);
    // A driver that could not start would leave the machine busy for good; end the chain
    // once the entry stands, so that what gets saved is what the user sees.
    if (started == AnimationStart::Failed)
        haltProcessing();
}

std::optional<BackTrack> StateMachine::peekHistory() const
{
    if (_history.isEmpty())
        return std::nullopt;
    return _history.last();
}

std::optional<BackTrack> StateMachine::peekBeneath() const
{
    if (_history.size() < 2)
        return std::nullopt;
    return _history.at(_history.size() - 2);
}

std::optional<BackTrack> StateMachine::popHistory()
{
    if (_history.isEmpty())
        return std::nullopt;
    return _history.takeLast();
}

std::optional<BackTrack> StateMachine::popHistoryWithAnimation(const StateIdentity* stopState)
{
    if (stopState != nullptr)
        _stopState = stopState;
    // Removed first, so that doAnimation() finds the state returned to on top.
    const std::optional<BackTrack> entry = popHistory();
    if (entry && doAnimation(*entry, false) == AnimationStart::Failed)
        haltProcessing();
    return entry;
}

const StateIdentity* StateMachine::currentState() const
{
    return _history.isEmpty() ? nullptr : _history.last().state();
}

void StateMachine::setHistory(std::optional<QList<BackTrack>> history)
{
    if (history) {
        _history = std::move(*history);
        return;
    }
    _history.clear();
    // If the table lacks the initial state the history stays empty, and newInput() rejects every
    // input.
    if (lookupState(_initial) != nullptr)
        _history.append(BackTrack(_initial, CommandIdentity::START_UP));
}

StateMachine::AnimationStart StateMachine::doAnimation(const BackTrack& entry, bool forward)
{
    const std::optional<BackTrack> top = peekHistory();
    const State* beneath = top ? lookupState(top->state()) : nullptr;
    if (beneath == nullptr)
        return AnimationStart::NothingPlays;
    // Only shift rows carry an animation; a missing row or one of another kind plays nothing. Say
    // state A shifts to B on input X with a slide. Pushing (B, X) finds that row in A and plays it
    // forward; popping (B, X) leaves A on top, finds the same row and plays it backward.
    const auto* shift = dynamic_cast<const ShiftStateTransition*>(beneath->transitionFor(entry.input()));
    if (shift == nullptr || shift->animation() == nullptr)
        return AnimationStart::NothingPlays;

    const ViewClass* deeper = nullptr;
    const ViewClass* shallower = nullptr;
    if (Animation::innerNavigator() != nullptr) {
        // Inside an outer study screen the incoming page is always that screen's next page.
        INavigator* main = Animation::navigator();
        IEngineView* outer = main != nullptr ? main->activeView() : nullptr;
        // Only the incoming side is known here: a push fills deeper and a pop fills shallower,
        // while the other stays null.
        const ViewClass* next = outer != nullptr ? outer->nextView() : nullptr;
        (forward ? deeper : shallower) = next;
    } else {
        shallower = beneath->view();
        const State* entered = lookupState(entry.state());
        deeper = entered != nullptr ? entered->view() : nullptr;
    }

    Animation* driver = lookupAnimation(shift->animation());
    if (driver == nullptr) {
        Log::it().error(QStringLiteral("StateMachine:doAnimation"),
                        QStringLiteral("Failed starting animation '%1' because its driver was not found.")
                            .arg(shift->animation()->name()));
        return AnimationStart::Failed;
    }
    // Raised before animate(), so that a driver finishing within that call can still have the flag
    // cleared by the halt.
    _inProgress = true;
    // Invalid when the machine already listens to this driver (a run of it is still going).
    const QMetaObject::Connection connection = connect(driver, &Animation::animationComplete, this,
                                                       &StateMachine::onAnimationComplete,
                                                       Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    if (!driver->animate(deeper, shallower, forward)) {
        // Drop only the connection made for this request; the running one still ends here.
        if (connection)
            disconnect(connection);
        Log::it().error(QStringLiteral("StateMachine:doAnimation"),
                        QStringLiteral("Animation '%1' declined to change from '%2' to '%3'.")
                            .arg(shift->animation()->name(), nameOf(forward ? shallower : deeper),
                                 nameOf(forward ? deeper : shallower)));
        // The busy flag is still raised at this point; both callers answer Failed with
        // haltProcessing(), which lowers it.
        return AnimationStart::Failed;
    }
    return AnimationStart::Started;
}

void StateMachine::onAnimationComplete()
{
    if (auto* driver = qobject_cast<Animation*>(sender()))
        disconnect(driver, &Animation::animationComplete, this, &StateMachine::onAnimationComplete);
    // The designated navigator stays until the automatic input that follows: its writer, the
    // controller's input, drops it there.
    INavigator* navigator = Animation::currentNavigator();
    if (IEngineView* active = navigator != nullptr ? navigator->activeView() : nullptr)
        active->transitionEnded();
}

const State* StateMachine::lookupState(const StateIdentity* state) const
{
    if (state == nullptr)
        return nullptr;
    // Compares by address. The result points into _states, which is not changed after
    // construction, so callers may hold it while the history changes.
    for (const State& candidate : _states) {
        if (candidate.state() == state)
            return &candidate;
    }
    return nullptr;
}

IProduction* StateMachine::lookupProduction(const ProductionIdentity* production) const
{
    return _productions.value(production, nullptr);
}

Animation* StateMachine::lookupAnimation(const AnimationIdentity* animation) const
{
    return _animations.value(animation, nullptr);
}
