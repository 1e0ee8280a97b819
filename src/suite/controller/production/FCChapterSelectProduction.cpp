#include "FCChapterSelectProduction.h"

#include "SessionSteps.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "ProductionSupport.h"
#include "suite/controller/JRVSuiteStateIdentity.h"

bool FCChapterSelectProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    return SessionSteps::chapterSelect(machine, JRVSuiteApplicationIdentity::JRV_BRESK,
                                       JRVSuiteStateIdentity::FC_CH_NONE, JRVSuiteStateIdentity::FC_CH_SOME,
                                       ProductionSupport::location("FCChapterSelectProduction"));
}
