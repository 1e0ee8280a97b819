/*
 * Ends the app by raising the machine's exit signal; always succeeds.
 */
#include "CloseAppProduction.h"

#include "controller/StateMachine.h"

bool CloseAppProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    emit machine.exit();
    return true;
}
