#pragma once
#include "controller/IProduction.h"

// START on the FC launch screen: starts a new FC session, then enters the app.
class FCStartProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
