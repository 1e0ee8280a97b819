#pragma once
#include "controller/IProduction.h"

// The summary has faded in after the last note: the history is cut back so that it sits above the to-card entry, as if
// entered by CLOSE.
class RNFinishStudyProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
