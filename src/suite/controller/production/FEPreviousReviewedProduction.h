#pragma once
#include "FECloseCardBase.h"

// PREVIOUS on a review card: the earlier card comes back in from the left; refused on the first.
class FEPreviousReviewedProduction : public FECloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
