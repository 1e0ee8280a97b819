#pragma once
#include "controller/IProduction.h"

// CLOSE on the FE summary: back to the launch screen (single app) or the app selection (suite).
class FEQuitSummaryProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
