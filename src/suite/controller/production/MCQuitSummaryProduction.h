#pragma once
#include "controller/IProduction.h"

// QUIT on the MC summary: back to the launch screen (single app) or the app selection (suite).
class MCQuitSummaryProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
