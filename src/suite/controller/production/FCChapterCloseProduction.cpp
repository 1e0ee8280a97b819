#include "FCChapterCloseProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FCChapterCloseProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterClose(machine, JRVSuiteApplicationIdentity::JRV_BRESK,
                                      JRVSuiteStateIdentity::FC_CH_NONE, JRVSuiteStateIdentity::FC_CH_SOME,
                                      ProductionSupport::location("FCChapterCloseProduction"));
}
