#include "RNChapterCloseProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool RNChapterCloseProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterClose(machine, JRVSuiteApplicationIdentity::JRV_NALVE,
                                      JRVSuiteStateIdentity::RN_CH_NONE, JRVSuiteStateIdentity::RN_CH_SOME,
                                      ProductionSupport::location("RNChapterCloseProduction"));
}
