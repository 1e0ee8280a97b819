#pragma once
#include "controller/IProduction.h"

// NEXT on the question card: records the chosen letter and shows the answer card (exam mode: the next question).
class FEAnswerQuestionProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
