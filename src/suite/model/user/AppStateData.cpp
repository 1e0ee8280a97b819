#include "suite/model/user/AppStateData.h"

#include "AppError.h"
#include "AppErrorIdentity.h"
#include "CommandIdentity.h"
#include "Resource.h"
#include "controller/StateIdentity.h"
#include "model/SqlStatement.h"
#include "suite/model/user/UserDB.h"

namespace {
const QString SELECT_STATES = QStringLiteral("SELECT id, state, command FROM app_state ORDER BY ordinal");
const QString DELETE_STATES = QStringLiteral("DELETE FROM app_state");
const QString INSERT_STATE
    = QStringLiteral("INSERT INTO app_state (ordinal, state, command) VALUES (:ordinal, :state, :command)");
} // namespace

AppStateData::AppStateData(int appStateId, const StateIdentity* state, const CommandIdentity* input)
    : _appStateId(appStateId)
    , _state(state)
    , _input(input)
{
}

const QString& AppStateData::dataName()
{
    static const QString name = Resource::it().getString(QStringLiteral("data.appStateData"));
    return name;
}

QList<AppStateData> AppStateData::fetch()
{
    const auto result = UserDB::it().commonPlainQuery(SELECT_STATES);
    if (!result || !result->hasRows())
        throw AppError(QStringLiteral("AppStateData:fetch"), AppErrorIdentity::MISSING_DATABASE_RECORD,
                       {dataName(), QString()});
    QList<AppStateData> steps;
    steps.reserve(result->rowCount());
    for (const SqlRow& row : result->rows)
        steps.append(AppStateData(row.toInt(QStringLiteral("id")),
                                  StateIdentity::lookup(row.toString(QStringLiteral("state"))),
                                  CommandIdentity::lookup(row.toString(QStringLiteral("command")))));
    return steps;
}

void AppStateData::remove()
{
    if (!UserDB::it().commonPlainQuery(DELETE_STATES))
        throw AppError(QStringLiteral("AppStateData:remove"), AppErrorIdentity::FAILED_DATABASE_DELETE,
                       {dataName(), QString()});
}

void AppStateData::replace(const QList<AppStateData>& steps)
{
    remove();
    SqlStatement insert(INSERT_STATE);
    int ordinal = 0;
    for (const AppStateData& step : steps) {
        const QString state = step.state() ? step.state()->name() : QString();
        const QString command = step.input() ? step.input()->name() : QString();
        bool stored = false;
        // A step restored from names this build does not know has nothing to store.
        if (step.state() && step.input()) {
            insert.bind(":ordinal", ordinal).bind(":state", state).bind(":command", command);
            const auto result = UserDB::it().commonPreparedQuery(insert);
            stored = result && result->changes == 1;
        }
        if (!stored)
            throw AppError(QStringLiteral("AppStateData:replace"), AppErrorIdentity::FAILED_DATABASE_INSERT,
                           {dataName(), QStringLiteral("(") + state + QStringLiteral(", ") + command
                                            + QStringLiteral(")")});
        ++ordinal;
    }
}
