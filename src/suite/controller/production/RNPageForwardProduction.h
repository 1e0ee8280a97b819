#pragma once
#include "controller/IProduction.h"

// NEXT on a note page: turns to the next note (the first press only dismisses the instructions), or slides out to the
// summary after the last.
class RNPageForwardProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
