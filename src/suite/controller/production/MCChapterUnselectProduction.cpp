#include "MCChapterUnselectProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool MCChapterUnselectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterUnselect(machine, JRVSuiteApplicationIdentity::JRV_OSKET,
                                         JRVSuiteStateIdentity::MC_CH_SOME,
                                         ProductionSupport::location("MCChapterUnselectProduction"));
}
