#pragma once
#include "controller/IProduction.h"

// CLOSE on a launch screen: raises "exit" on the machine. Nothing is saved; the stack was
// saved at the end of the last chain.
class CloseAppProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
