#pragma once
#include "controller/IProduction.h"

// CLOSE on the question card: to the summary, or back to the breakdown on the first question.
class MCCloseQuestionProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
