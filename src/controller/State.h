#pragma once
#include <QHash>
#include <QVariant>
#include <memory>

class CommandIdentity;
class StateIdentity;
class StateMachine;
class StateTransition;
class ViewClass;

// One navigation state: its key, its rows (one per input, possibly none) and the screen shown
// while it is on top (none for a state without a screen). Immutable; copies share the rows.
class State {
public:
    using Transitions = QHash<const CommandIdentity*, std::shared_ptr<const StateTransition>>;

    State(const StateIdentity* state, Transitions transitions, const ViewClass* view = nullptr)
        : _state(state), _transitions(std::move(transitions)), _view(view)
    {
    }

    const StateIdentity* state() const { return _state; }
    const ViewClass* view() const { return _view; }
    const Transitions& transitions() const { return _transitions; }

    // Runs the row of the input; without one, logs (not for the automatic inputs and NOP)
    // and answers false.
    bool processFor(StateMachine& machine, const CommandIdentity* input, const QVariant& info = QVariant()) const;
    // The row of the input without running it, or nullptr.
    const StateTransition* transitionFor(const CommandIdentity* input) const;

private:
    const StateIdentity* _state;
    Transitions _transitions;
    const ViewClass* _view;
};
