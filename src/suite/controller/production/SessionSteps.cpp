#include "SessionSteps.h"

#include "CommandIdentity.h"
#include "Log.h"
#include "ProductionSupport.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"

namespace {
bool hasSelection(const CommonModel& model)
{
    const std::optional<QList<int>> chapters = model.selectedChapters();
    return chapters && !chapters->isEmpty();
}

bool replaceBreakdown(StateMachine& machine, const StateIdentity* from, const StateIdentity* to,
                      const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {from}))
        return false;
    // The breakdown entry changes its order and keeps the input that entered it from the
    // transit state, whose row for it fades, so leaving the breakdown still fades.
    //   before: …, (to-breakdown, …), (from, <auto>)
    //   after:  …, (to-breakdown, …), (to, <auto>)
    ProductionSupport::rewriteTop(machine, {BackTrack(to, CommandIdentity::AUTO_FORWARD)});
    machine.newInput(CommandIdentity::NOP);
    return true;
}
}  // namespace

namespace SessionSteps {

bool start(StateMachine& machine, const JRVSuiteStudyApp& app)
{
    app.startSession();
    return machine.newInput(app.startCommand);
}

bool chapterSelect(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    const StateIdentity* none = app.states.chapterNone;
    const StateIdentity* some = app.states.chapterSome;
    if (!ProductionSupport::checkState(machine, location, {none, some}))
        return false;
    const bool selected = hasSelection(app.model());
    if (machine.currentState() == some) {
        if (!selected) {
            Log::it().warning(location, QStringLiteral("No chapters are selected. Reverting to unselected state."));
            // The list lost its last chapter elsewhere: the stack is saved as the list without one.
            //   before: …, (none, start), (some, select)
            //   after:  …, (none, start)
            machine.popHistory();
            machine.newInput(CommandIdentity::NOP);
        }
        return true;
    }
    if (!selected) {
        Log::it().warning(location, QStringLiteral("No chapters are selected."));
        return false;
    }
    // Both states show the same list, so nothing plays; the stack is saved with the choice.
    //   before: …, (none, start)
    //   after:  …, (none, start), (some, select)
    machine.pushHistory(BackTrack(some, JRVSuiteCommandIdentity::SELECT));
    machine.newInput(CommandIdentity::NOP);
    return true;
}

bool chapterUnselect(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.states.chapterSome}))
        return false;
    // The none state's row for "select" runs a production, so the pop plays nothing.
    if (!hasSelection(app.model()))
        machine.popHistoryWithAnimation();
    return true;
}

bool chapterClose(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    const StateIdentity* none = app.states.chapterNone;
    const StateIdentity* some = app.states.chapterSome;
    // Find the list's entry first, so that a damaged stack is refused with nothing changed.
    const QList<BackTrack>& history = machine.history();
    qsizetype at = history.size() - 1;
    while (at >= 0 && history[at].state() == some)
        --at;
    if (at < 0 || history[at].state() != none) {
        ProductionSupport::logUnexpectedState(machine, location);
        return false;
    }
    // The list leaves by the entry that started the session, whose row beneath fades it back
    // to the launch or app-selection screen.
    //   before: (launch, …), (none, start), (some, select), …
    //   after:  (launch, …), (none, start), then popped with its fade
    while (machine.currentState() == some)
        machine.popHistory();
    app.model().unselectAllChapters();
    machine.popHistoryWithAnimation();
    return true;
}

bool shuffle(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    return replaceBreakdown(machine, app.states.breakdownOrdered, app.states.breakdownShuffled, location);
}

bool sort(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    return replaceBreakdown(machine, app.states.breakdownShuffled, app.states.breakdownOrdered, location);
}

bool quitSummary(StateMachine& machine, const JRVSuiteStudyApp& app, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {app.states.summary}))
        return false;
    const StateIdentity* target = app.runsAloneIn(AppModel::it().appType()) ? app.states.launch
                                                                            : JRVSuiteStateIdentity::SUITE_APP_SELECT;
    if (!ProductionSupport::isBelowTop(machine, target)) {
        Log::it().error(location,
                        QStringLiteral("Failed executing production because the history holds no entry of the state: ")
                            + target->name());
        return false;
    }
    app.model().unselectAllChapters();
    // The finished study's entries go, and the summary stands on the launch or app-selection
    // entry as if entered from there by the quit command, whose row there fades it back.
    //   before: (target, …), …, (summary, …)
    //   after:  (target, …), (summary, quit), then popped with its fade
    const BackTrack quit(machine.currentState(), app.quitCommand);
    ProductionSupport::popAbove(machine, target);
    machine.pushHistory(quit);
    machine.popHistoryWithAnimation();
    return true;
}

}  // namespace SessionSteps
