#pragma once
#include "controller/IProduction.h"

// CLOSE on the RN chapter list: forgets the session's chapters and fades back to where the list was entered from.
class RNChapterCloseProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
