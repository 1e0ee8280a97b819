#pragma once
#include "FCCloseCardBase.h"

// A card has slid onto a pile: records the pile (the first drop only dismisses the instructions), then brings the next
// card in, or the summary after the last.
class FCWhatsNextProduction : public FCCloseCardBase {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
