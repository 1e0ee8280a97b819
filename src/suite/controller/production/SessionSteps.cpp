#include "SessionSteps.h"

#include "CommandIdentity.h"
#include "Log.h"
#include "ProductionSupport.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuiteStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"

#include <stdexcept>

using App = JRVSuiteApplicationIdentity;

namespace {
CommonModel& modelOf(const JRVSuiteApplicationIdentity* app)
{
    CommonModel* model = CommonModel::modelFor(app);
    if (!model)
        throw std::logic_error("no study model for " + app->name().toStdString());
    return *model;
}

bool hasSelection(const CommonModel& model)
{
    const std::optional<QList<int>> chapters = model.selectedChapters();
    return chapters && !chapters->isEmpty();
}
}  // namespace

namespace SessionSteps {

bool start(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const CommandIdentity* startCommand)
{
    AppModel::it().startNewSession(app);
    if (app == App::JRV_TEMRIC)
        modelOf(app).beginStudy(JRVSuiteQuestionStateIdentity::ALL);
    return machine.newInput(startCommand);
}

bool chapterSelect(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const StateIdentity* none,
                   const StateIdentity* some, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {none, some}))
        return false;
    const bool selected = hasSelection(modelOf(app));
    if (machine.currentState() == some) {
        if (!selected) {
            Log::it().warning(location, QStringLiteral("No chapters are selected. Reverting to unselected state."));
            machine.popHistory();
            machine.newInput(CommandIdentity::NOP);
        }
        return true;
    }
    if (!selected) {
        Log::it().warning(location, QStringLiteral("No chapters are selected."));
        return false;
    }
    machine.pushHistory(BackTrack(some, JRVSuiteCommandIdentity::SELECT));
    machine.newInput(CommandIdentity::NOP);
    return true;
}

bool chapterUnselect(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const StateIdentity* some,
                     const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {some}))
        return false;
    if (!hasSelection(modelOf(app)))
        machine.popHistoryWithAnimation();
    return true;
}

bool chapterClose(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const StateIdentity* none,
                  const StateIdentity* some, const QString& location)
{
    // Find the list's entry first, so that a damaged stack is refused with nothing changed.
    const QList<BackTrack>& history = machine.history();
    qsizetype at = history.size() - 1;
    while (at >= 0 && history[at].state() == some)
        --at;
    if (at < 0 || history[at].state() != none) {
        ProductionSupport::logUnexpectedState(machine, location);
        return false;
    }
    while (machine.currentState() == some)
        machine.popHistory();
    modelOf(app).unselectAllChapters();
    machine.popHistoryWithAnimation();
    return true;
}

bool replaceBreakdown(StateMachine& machine, const StateIdentity* from, const StateIdentity* to,
                      const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {from}))
        return false;
    machine.popHistory();
    machine.pushHistory(BackTrack(to, CommandIdentity::AUTO_FORWARD));
    machine.newInput(CommandIdentity::NOP);
    return true;
}

bool quitSummary(StateMachine& machine, const JRVSuiteApplicationIdentity* app, const StateIdentity* summary,
                 const StateIdentity* launch, const CommandIdentity* quitInput, const QString& location)
{
    if (!ProductionSupport::checkState(machine, location, {summary}))
        return false;
    const StateIdentity* target = AppModel::it().appType() == app ? launch : JRVSuiteStateIdentity::SUITE_APP_SELECT;
    if (!ProductionSupport::isBelowTop(machine, target)) {
        Log::it().error(
            location, QStringLiteral("Failed executing production because the history holds no entry of the state: ") +
                          target->name());
        return false;
    }
    modelOf(app).unselectAllChapters();
    const BackTrack quit(machine.popHistory()->state(), quitInput);
    std::optional<BackTrack> popped;
    do
        popped = machine.popHistory();
    while (popped && popped->state() != target);
    machine.pushHistory(*popped);
    machine.pushHistory(quit);
    machine.popHistoryWithAnimation();
    return true;
}

}  // namespace SessionSteps
