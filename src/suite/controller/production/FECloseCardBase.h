#pragma once
#include "controller/IProduction.h"

class StateIdentity;

// Base of the final-exam card productions: the card states, and the trim that leaves a
// to-card entry (study or review) with exactly one card entry above it.
class FECloseCardBase : public IProduction {
public:
    static bool isQuestionOrAnswerState(const StateIdentity* state);
    static void clearQuestionsAndAnswers(StateMachine& machine);
};
