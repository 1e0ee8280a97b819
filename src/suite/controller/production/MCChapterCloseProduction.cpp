#include "MCChapterCloseProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool MCChapterCloseProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterClose(machine, JRVSuiteApplicationIdentity::JRV_OSKET,
                                      JRVSuiteStateIdentity::MC_CH_NONE, JRVSuiteStateIdentity::MC_CH_SOME,
                                      ProductionSupport::location("MCChapterCloseProduction"));
}
