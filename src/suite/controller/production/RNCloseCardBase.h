#pragma once
#include "controller/IProduction.h"

class StateIdentity;

// Base of the review-notes card productions: which states are note pages.
class RNCloseCardBase : public IProduction {
public:
    static bool isQuestionOrAnswerState(const StateIdentity* state);
};
