#pragma once
#include "controller/IProduction.h"

// NEXT REVIEW on the summary, after it chose the review: enters review mode and slides in the first answer card.
class FEBeginReviewProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
