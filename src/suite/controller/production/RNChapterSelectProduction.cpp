#include "RNChapterSelectProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool RNChapterSelectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterSelect(machine, JRVSuiteApplicationIdentity::JRV_NALVE,
                                       JRVSuiteStateIdentity::RN_CH_NONE, JRVSuiteStateIdentity::RN_CH_SOME,
                                       ProductionSupport::location("RNChapterSelectProduction"));
}
