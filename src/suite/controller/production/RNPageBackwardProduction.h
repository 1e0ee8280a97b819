#pragma once
#include "controller/IProduction.h"

// PREVIOUS on a note page: turns back to the previous note; refused on the first.
class RNPageBackwardProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
