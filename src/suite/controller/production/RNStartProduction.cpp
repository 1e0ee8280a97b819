#include "RNStartProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"

bool RNStartProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::start(machine, JRVSuiteApplicationIdentity::JRV_NALVE, JRVSuiteCommandIdentity::START_RN);
}
