/*
 * Declares the table row that takes navigation one state deeper. StateMachine also finds this row
 * again when the entry is popped, and plays its animation backwards.
 */
#pragma once
#include "controller/StateTransition.h"

class AnimationIdentity;
class StateIdentity;

// Pushes (next state, the input received) with the forward animation of this row.
class ShiftStateTransition : public StateTransition {
public:
    explicit ShiftStateTransition(const StateIdentity* nextState, const AnimationIdentity* animation = nullptr)
        : _nextState(nextState), _animation(animation)
    {
    }

    const StateIdentity* nextState() const { return _nextState; }
    // Null means nothing plays: the entry is pushed or popped without making the machine busy.
    const AnimationIdentity* animation() const { return _animation; }

    bool performWith(StateMachine& machine, const CommandIdentity* input, const QVariant& info) const override;

private:
    const StateIdentity* _nextState;
    const AnimationIdentity* _animation;
};
