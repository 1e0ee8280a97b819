#pragma once
#include "controller/IProduction.h"

// NEXT on the question card: records the chosen letter and shows the answer card; the first tap ever only dismisses the
// study instructions.
class MCAnswerQuestionProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
