#pragma once
#include "controller/BackTrack.h"
#include "controller/State.h"
#include "controller/ViewEvent.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

class Animation;
class AnimationIdentity;
class CommandIdentity;
class IProduction;
class ProductionIdentity;
class StateIdentity;
class ViewClass;

// The table-driven navigation engine: a history of (state, input) entries and one step of
// the top state's row per input. Shifts push with an animation, unshifts pop with it played
// backwards, reduces run productions. While an animation runs the machine is busy and takes
// only the automatic inputs and NOP; a chain ends (halts) with the signal finished().
// The animation of an entry is always that of the row, in the state beneath it, for the
// entry's input: on a push the state left, on a pop the state returned to. Productions that
// rewrite the history pick the entries' inputs for the animation they want.
//
// Re-entrant: productions call back into the machine from inside newInput, and the
// finished() listeners run inside the call that halts, so nothing here keeps an iterator or
// reference into the history across those calls. All signals are meant for direct
// connections on the user-interface thread.
//
// The tables are not owned: the controller keeps the productions and drivers alive for the
// machine's life.
class StateMachine : public QObject {
    Q_OBJECT
public:
    static inline const QString FINISHED = QStringLiteral("finished");

    using Productions = QHash<const ProductionIdentity*, IProduction*>;
    using Animations = QHash<const AnimationIdentity*, Animation*>;

    StateMachine(const StateIdentity* initial, QList<State> states, Productions productions, Animations animations,
                 QObject* parent = nullptr);

    // Installs the restored history (or a fresh one) and requests the first screen through
    // push(). Does nothing once started. A restored history is used when every entry names
    // a state of the table and an input, and its top state has a screen other than
    // `excluded`; otherwise the fresh start (initial state, START_UP) is taken.
    void start(std::optional<QList<BackTrack>> history = std::nullopt, const ViewClass* excluded = nullptr);

    // Processes one input; true when a row handled it.
    bool newInput(const CommandIdentity* input, const QVariant& info = QVariant());

    // History operations for the productions. The plain ones neither animate nor change the
    // busy flag. The animated push starts the forward animation of the state beneath's row
    // for the entry's input, then appends; the animated pop removes, then starts the
    // backward animation for the removed entry. A given stop state ends the following chain
    // of automatic inputs when it comes back on top.
    void pushHistory(const BackTrack& entry);
    void pushHistoryWithAnimation(const BackTrack& entry, const StateIdentity* stopState = nullptr);
    std::optional<BackTrack> peekHistory() const;
    // The entry beneath the top one, or none.
    std::optional<BackTrack> peekBeneath() const;
    std::optional<BackTrack> popHistory();
    std::optional<BackTrack> popHistoryWithAnimation(const StateIdentity* stopState = nullptr);

    // The state of the top entry, or nullptr.
    const StateIdentity* currentState() const;
    // The live history, bottom first. Copy it before calling back into the machine.
    const QList<BackTrack>& history() const { return _history; }
    // Adopts the list; std::nullopt installs the fresh history.
    void setHistory(std::optional<QList<BackTrack>> history);

    void clearInProgress() { _inProgress = false; }
    bool isInProgress() const { return _inProgress; }
    bool isStarted() const { return _started; }
    const StateIdentity* stopState() const { return _stopState; }
    const StateIdentity* initialState() const { return _initial; }

    // Back to idle after an error that left a chain half done: busy flag and stop state
    // cleared, no finished() (nothing half done gets saved). For the controller's error
    // boundary. A driver still running completes as usual later.
    void returnToIdle();

    const State* lookupState(const StateIdentity* state) const;
    IProduction* lookupProduction(const ProductionIdentity* production) const;
    Animation* lookupAnimation(const AnimationIdentity* animation) const;

signals:
    // "push": the first screen to show (ViewEvent::PUSH); emitted at most once, by start().
    void push(const ViewEvent& event);
    // "finished": a chain has ended; the controller saves the history.
    void finished();
    // "exit": dispatched by the close-app production through the machine.
    void exit();

private:
    enum class AnimationStart { NothingPlays, Started, Failed };

    AnimationStart doAnimation(const BackTrack& entry, bool forward);
    void onAnimationComplete();
    bool haltProcessing();
    bool isRestorable(const QList<BackTrack>& history) const;

    const StateIdentity* _initial;
    QList<State> _states;
    Productions _productions;
    Animations _animations;
    QList<BackTrack> _history;
    bool _inProgress = false;
    bool _started = false;
    const StateIdentity* _stopState = nullptr;
};
