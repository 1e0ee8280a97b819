#pragma once
#include "FECloseCardBase.h"

// A question has slid out unanswered on screen: the same question after the instructions, else the next one, or the
// summary after the last.
class FEAfterAnsweredProduction : public FECloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
