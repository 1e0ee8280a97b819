#include "RNPageForwardProduction.h"

#include "IdentityAliases.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/CommonModel.h"

bool RNPageForwardProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    if (!ProductionSupport::checkState(machine, ProductionSupport::location("RNPageForwardProduction"),
                                       {S::RN_ODD_NOTE, S::RN_EVEN_NOTE}))
        return false;
    CommonModel& model = JRVSuiteStudyApp::reviewNotes().model();
    if (!ProductionSupport::isSettingTrue(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN))
        ProductionSupport::setSettingTrue(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN);
    else
        model.moveToNextQuestion();
    const StateIdentity* other = machine.currentState() == S::RN_ODD_NOTE ? S::RN_EVEN_NOTE : S::RN_ODD_NOTE;
    // The next note turns in (its page turn's end collapses the two entries into one), or past
    // the last the note slides out to the end of the study.
    //   before: …, (note, …)
    //   after:  …, (note, …), (other note, page fwd) or (end of study, done)
    machine.pushHistoryWithAnimation(model.currentQuestionId() > 0 ? BackTrack(other, C::PAGE_FWD)
                                                                   : BackTrack(S::RN_END_OF_STUDY, C::DONE));
    return true;
}
