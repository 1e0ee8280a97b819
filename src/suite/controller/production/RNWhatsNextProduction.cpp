#include "RNWhatsNextProduction.h"

#include "CommandIdentity.h"
#include "Log.h"
#include "ProductionSupport.h"
#include "controller/StateMachine.h"

bool RNWhatsNextProduction::execute(StateMachine& machine, const CommandIdentity*, const QVariant&)
{
    machine.clearInProgress();
    if (machine.history().size() < 2) {
        Log::it().error(ProductionSupport::location("RNWhatsNextProduction"),
                        QStringLiteral("Failed executing production because the note has no entry beneath it."));
        return false;
    }
    // One note entry stays, as if slid in from the to-card entry, so closing it slides it out
    // from there.
    //   before: …, (to-card, …), (note, …), (other note, page fwd or bwd)
    //   after:  …, (to-card, …), (other note, <auto>)
    const BackTrack turnedTo = *machine.popHistory();
    const BackTrack beneath = *machine.popHistory();
    if (!isQuestionOrAnswerState(beneath.state()))
        machine.pushHistory(beneath);
    machine.pushHistory(BackTrack(turnedTo.state(), CommandIdentity::AUTO_FORWARD));
    machine.newInput(CommandIdentity::NOP);
    return true;
}
