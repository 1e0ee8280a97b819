#pragma once
#include "controller/IProduction.h"

class StateIdentity;

// Base of the flash-card card productions: the card states, and the trim that leaves the
// to-card entry with exactly one card entry above it.
class FCCloseCardBase : public IProduction {
public:
    static bool isQuestionOrAnswerState(const StateIdentity* state);
    static void clearQuestionsAndAnswers(StateMachine& machine);
};
