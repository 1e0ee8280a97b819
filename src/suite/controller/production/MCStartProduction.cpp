#include "MCStartProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"

bool MCStartProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::start(machine, JRVSuiteApplicationIdentity::JRV_OSKET, JRVSuiteCommandIdentity::START_MC);
}
