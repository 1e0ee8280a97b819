#include "RNChapterUnselectProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool RNChapterUnselectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterUnselect(machine, JRVSuiteApplicationIdentity::JRV_NALVE,
                                         JRVSuiteStateIdentity::RN_CH_SOME,
                                         ProductionSupport::location("RNChapterUnselectProduction"));
}
