#pragma once
#include "controller/IProduction.h"

// SELECT on the RN chapter list, after the list changed the selection: the list's state follows it.
class RNChapterSelectProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
