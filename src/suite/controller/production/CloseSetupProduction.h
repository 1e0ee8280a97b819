#pragma once
#include "controller/IProduction.h"

// CLOSE on a setup screen: slides the setup screen back out, ending the chain on the screen it
// was opened from (that screen's own AUTO_REVERSE row must not run).
class CloseSetupProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
