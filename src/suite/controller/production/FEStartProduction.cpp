#include "FEStartProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"

bool FEStartProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::start(machine, JRVSuiteApplicationIdentity::JRV_TEMRIC, JRVSuiteCommandIdentity::START_FE);
}
