#include "ProductionSupport.h"

#include "Log.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/model/AppModel.h"

#include <optional>

namespace ProductionSupport {

QString location(const char* className)
{
    return QString::fromLatin1(className) + QStringLiteral(":execute");
}

void logUnexpectedState(const StateMachine& machine, const QString& location)
{
    const StateIdentity* state = machine.currentState();
    Log::it().error(location, QStringLiteral("Failed executing production because the current state is unexpected: ")
                                  + (state ? state->name() : QStringLiteral("NULL")));
}

bool checkState(const StateMachine& machine, const QString& location,
                std::initializer_list<const StateIdentity*> states)
{
    const StateIdentity* state = machine.currentState();
    if (state)
        for (const StateIdentity* allowed : states)
            if (state == allowed)
                return true;
    logUnexpectedState(machine, location);
    return false;
}

bool isSettingTrue(const JRVSuiteAppSettingIdentity* key)
{
    return AppModel::it().getAppSetting(key, QString()) == QLatin1String("true");
}

void setSettingTrue(const JRVSuiteAppSettingIdentity* key)
{
    AppModel::it().saveAppSetting(key, QStringLiteral("true"));
}

bool isBelowTop(const StateMachine& machine, const StateIdentity* state)
{
    const QList<BackTrack>& history = machine.history();
    for (qsizetype i = history.size() - 2; i >= 0; --i)
        if (history[i].state() == state)
            return true;
    return false;
}

void pushEntries(StateMachine& machine, std::initializer_list<BackTrack> entries)
{
    for (const BackTrack& entry : entries)
        machine.pushHistory(entry);
}

void rewriteTop(StateMachine& machine, std::initializer_list<BackTrack> entries)
{
    machine.popHistory();
    pushEntries(machine, entries);
}

void popAbove(StateMachine& machine, const StateIdentity* state)
{
    // Bounded by the stack: an absent state empties it rather than looping.
    while (machine.peekHistory() && machine.currentState() != state)
        machine.popHistory();
}

void trimCardEntries(StateMachine& machine, const JRVSuiteStudyApp& app)
{
    if (!app.isCardState(machine.currentState()))
        return;
    // The cards a step leaves behind go, down to the to-card entry that brought the first in.
    //   before: …, (to-card, …), (card, …), (card, …)
    //   after:  …, (to-card, …), (lowest card, …)
    // On any other entry (a card not entered from a to-card state) no card entry stays.
    std::optional<BackTrack> lowest;
    while (app.isCardState(machine.currentState()))
        lowest = machine.popHistory();
    if (lowest && app.isToCardState(machine.currentState()))
        machine.pushHistory(*lowest);
}

}  // namespace ProductionSupport
