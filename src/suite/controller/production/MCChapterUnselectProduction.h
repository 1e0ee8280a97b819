#pragma once
#include "controller/IProduction.h"

// UNSELECT on the MC chapter list: back to the state without chapters once none is left (saved with the next chain).
class MCChapterUnselectProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
