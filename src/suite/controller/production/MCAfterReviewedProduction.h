#pragma once
#include "MCCloseCardBase.h"

// An answer card has slid out: the next question (study) or answer card (review), or the summary at the end.
class MCAfterReviewedProduction : public MCCloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
