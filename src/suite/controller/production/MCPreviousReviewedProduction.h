#pragma once
#include "MCCloseCardBase.h"

// PREVIOUS on a review card: the earlier card comes back in from the left; refused on the first.
class MCPreviousReviewedProduction : public MCCloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
