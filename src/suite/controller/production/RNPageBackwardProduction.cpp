/*
 * Turns one note back by moving the model's question index and then pushing the other of the two
 * note states with an animation. The two states only alternate, so a turn runs between two
 * different states however many notes there are.
 */
#include "RNPageBackwardProduction.h"

#include "IdentityAliases.h"
#include "Log.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/CommonModel.h"

bool RNPageBackwardProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    const QString location = ProductionSupport::location("RNPageBackwardProduction");
    if (!ProductionSupport::checkState(machine, location, {S::RN_ODD_NOTE, S::RN_EVEN_NOTE}))
        return false;
    CommonModel& model = JRVSuiteStudyApp::reviewNotes().model();
    const int index = model.currentQuestionIndex();
    // Index 0 has no earlier note and a negative index no current one; both are refused before the
    // model or the history changes.
    if (index <= 0) {
        Log::it().error(location, QStringLiteral("Failed executing production because the current question index is: ")
                                      + QString::number(index));
        return false;
    }
    model.moveToPreviousQuestion();
    const StateIdentity* other = machine.currentState() == S::RN_ODD_NOTE ? S::RN_EVEN_NOTE : S::RN_ODD_NOTE;
    // The earlier note turns in; its page turn's end collapses the two entries into one.
    //   before: …, (note, …)
    //   after:  …, (note, …), (other note, page bwd)
    machine.pushHistoryWithAnimation(BackTrack(other, JRVSuiteCommandIdentity::PAGE_BWD));
    return true;
}
