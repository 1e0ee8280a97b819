#pragma once
#include "controller/StateTransition.h"

// Pops the top entry with the backward animation; true even on an empty history.
class UnshiftStateTransition : public StateTransition {
public:
    bool performWith(StateMachine& machine, const CommandIdentity* input, const QVariant& info) const override;
};
