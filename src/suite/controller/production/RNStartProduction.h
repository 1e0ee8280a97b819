#pragma once
#include "controller/IProduction.h"

// START on the RN launch screen: starts a new RN session, then enters the app.
class RNStartProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
