#pragma once
#include "controller/IProduction.h"

// PREVIOUS ALTERNATE on the answer face: flips back the other way. No control sends it.
class FCAlternateFlipProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
