#pragma once
#include "controller/IProduction.h"

// PREVIOUS on the question face: the previous card comes back out of its pile, its answer cleared; refused on the first
// card.
class FCPreviousQuestionProduction : public IProduction {
public:
    bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) override;
};
