#pragma once
#include "controller/IProduction.h"

// QUIT on the RN summary: back to the launch screen (single app) or the app selection (suite).
class RNQuitSummaryProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
