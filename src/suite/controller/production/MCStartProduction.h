#pragma once
#include "controller/IProduction.h"

// START on the MC launch screen: starts a new MC session, then enters the app.
class MCStartProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
