#pragma once
#include "controller/IProduction.h"

// CLOSE on the question card: Submit: to the summary, on any question.
class FECloseQuestionProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
