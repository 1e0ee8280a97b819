#pragma once
#include <QVariant>

class CommandIdentity;
class StateMachine;

// A step that needs data: run by a reduce row with the machine, the input and its extra
// information. It may read and rewrite the history and submit further inputs (nested
// newInput). True when it handled the input; on false it has logged why.
class IProduction {
public:
    virtual ~IProduction() = default;
    virtual bool execute(StateMachine& machine, const CommandIdentity* input, const QVariant& info) = 0;
};
