#pragma once
#include "controller/IProduction.h"

// QUIT on the FC summary: back to the launch screen (single app) or the app selection (suite).
class FCQuitSummaryProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
