#pragma once
#include "MCCloseCardBase.h"

// The study instructions have slid out: the same question comes in again.
class MCAfterAnsweredProduction : public MCCloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
