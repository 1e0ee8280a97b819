#pragma once
#include <QVariant>

class CommandIdentity;
class StateMachine;

// One row of a state: what an input does in that state.
class StateTransition {
public:
    virtual ~StateTransition() = default;
    virtual bool performWith(StateMachine& machine, const CommandIdentity* input, const QVariant& info) const = 0;
};
