#include "FCStartProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"

bool FCStartProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::start(machine, JRVSuiteApplicationIdentity::JRV_BRESK, JRVSuiteCommandIdentity::START_FC);
}
