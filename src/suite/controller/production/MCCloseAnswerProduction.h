#pragma once
#include "MCCloseCardBase.h"

// CLOSE on the answer card: back to the summary, from the study or from a review.
class MCCloseAnswerProduction : public MCCloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
