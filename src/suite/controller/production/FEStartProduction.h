#pragma once
#include "controller/IProduction.h"

// START on the FE launch screen: starts a new FE session and draws the exam, then enters the app.
class FEStartProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
