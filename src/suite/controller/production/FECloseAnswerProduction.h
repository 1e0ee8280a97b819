#pragma once
#include "FECloseCardBase.h"

// CLOSE on the answer card: back to the summary, from the study or from a review.
class FECloseAnswerProduction : public FECloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
