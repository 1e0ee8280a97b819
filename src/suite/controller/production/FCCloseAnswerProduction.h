#pragma once
#include "FCCloseCardBase.h"

// CLOSE on the answer face: slides out and fades back to the breakdown, as CLOSE on the question face does.
class FCCloseAnswerProduction : public FCCloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
