#pragma once
#include <QVariant>

class CommandIdentity;
class INavigator;

// The object whose submitInput the animation drivers call at the end of every screen change,
// and the data of every screen a driver brings in: the controller (JRVSuite) in the
// application. Screens that need more of the controller cast the data to it.
class IInputSink {
public:
    virtual ~IInputSink() = default;

    // Submits one input to the engine. `navigator`, when given, is the inner navigator in
    // which the screen change of this input runs; `info` is the input's extra information
    // (an answer letter, or none). True when the engine's tables handled the input.
    virtual bool submitInput(const CommandIdentity* command, INavigator* navigator = nullptr,
                             const QVariant& info = QVariant()) = 0;
};
