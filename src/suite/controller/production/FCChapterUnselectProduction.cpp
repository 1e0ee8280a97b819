#include "FCChapterUnselectProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FCChapterUnselectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterUnselect(machine, JRVSuiteApplicationIdentity::JRV_BRESK,
                                         JRVSuiteStateIdentity::FC_CH_SOME,
                                         ProductionSupport::location("FCChapterUnselectProduction"));
}
