#pragma once
#include "RNCloseCardBase.h"

// After a page turn: keeps exactly one note entry above the to-card entry, whatever turned the page, and ends the
// chain.
class RNWhatsNextProduction : public RNCloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
