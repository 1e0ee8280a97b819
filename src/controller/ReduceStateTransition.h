#pragma once
#include "controller/StateTransition.h"

class ProductionIdentity;

// Runs the production registered under the identity and answers its result.
class ReduceStateTransition : public StateTransition {
public:
    explicit ReduceStateTransition(const ProductionIdentity* production) : _production(production) {}

    const ProductionIdentity* production() const { return _production; }

    bool performWith(StateMachine& machine, const CommandIdentity* input, const QVariant& info) const override;

private:
    const ProductionIdentity* _production;
};
