#pragma once
#include "controller/IProduction.h"

// SHUFFLE on the MC breakdown: the other breakdown state, entered as the breakdown was. No screen sends it.
class MCShuffleProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
