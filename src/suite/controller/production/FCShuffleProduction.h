#pragma once
#include "controller/IProduction.h"

// SHUFFLE on the FC breakdown: the other breakdown state, entered as the breakdown was. No screen sends it.
class FCShuffleProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
