/*
 * Saves the navigation history in app_state as rows numbered from 0, writing states and inputs by
 * name and turning the names back into identity objects when reading. replace asks firstChange how
 * many leading rows can stay, deletes the rows after them and inserts the remaining steps. It runs
 * several statements without opening a transaction, so when it throws, the caller's transaction
 * has to undo the rows already deleted or inserted.
 */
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
const QString SELECT_STORED = QStringLiteral("SELECT ordinal, state, command FROM app_state ORDER BY ordinal");
// Does not match a row whose ordinal is NULL. SQLite sorts such a row first, so firstChange meets
// it at once and returns 0, and replace then clears the table with DELETE_STATES instead.
const QString DELETE_FROM = QStringLiteral("DELETE FROM app_state WHERE ordinal >= :ordinal");
const QString INSERT_STATE = QStringLiteral(
    "INSERT INTO app_state (ordinal, state, command) VALUES (:ordinal, :state, :command)");
}  // namespace

// Either pointer may be null. The object keeps the pointers as given and does not own what they
// point to.
AppStateData::AppStateData(int appStateId, const StateIdentity* state, const CommandIdentity* input)
    : _appStateId(appStateId), _state(state), _input(input)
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
        throw UserDB::it().failure(QStringLiteral("AppStateData:fetch"), AppErrorIdentity::MISSING_DATABASE_RECORD,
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
        throw UserDB::it().failure(QStringLiteral("AppStateData:remove"), AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), QString()});
}

int AppStateData::firstChange(const QList<AppStateData>& steps)
{
    // An unreadable table counts as having nothing in common with the steps, which sends replace
    // down the path of a full rewrite.
    const auto stored = UserDB::it().commonPlainQuery(SELECT_STORED);
    if (!stored)
        return 0;
    // Both the number of rows matched so far and the ordinal that the next row must have. With A,
    // B, C stored and A, B, D given, it ends at 2, so replace deletes from ordinal 2 and inserts D
    // there.
    int same = 0;
    for (const SqlRow& row : stored->rows) {
        // Ordinals other than 0, 1, 2, ... (never written so) are rewritten from the start.
        if (row.isNull(QStringLiteral("ordinal")) || row.toInt64(QStringLiteral("ordinal")) != same)
            return 0;
        if (same < steps.size()) {
            const AppStateData& step = steps.at(same);
            if (step.state() && step.input() && row.toString(QStringLiteral("state")) == step.state()->name()
                && row.toString(QStringLiteral("command")) == step.input()->name()) {
                ++same;
                continue;
            }
        }
        // Reached at the first row that differs and also when there are more rows than steps; the
        // surplus rows then lie at or above the returned ordinal and are deleted by replace.
        break;
    }
    return same;
}

void AppStateData::replace(const QList<AppStateData>& steps)
{
    // The rows from the first entry that differs are rewritten; those below stay, so that the
    // table ends as a full rewrite would leave it but for the ids.
    const int keep = firstChange(steps);
    // Nothing can stay, so the whole table is cleared, including rows whose ordinals do not follow
    // the sequence.
    if (keep == 0)
        remove();
    else if (!UserDB::it().commonPreparedQuery(SqlStatement(DELETE_FROM, {{":ordinal", keep}})))
        throw UserDB::it().failure(QStringLiteral("AppStateData:remove"), AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), QString()});
    SqlStatement insert(INSERT_STATE);
    int ordinal = keep;
    // mid(keep) is empty when every step is already stored, so a history that is unchanged or only
    // shorter inserts nothing.
    for (const AppStateData& step : steps.mid(keep)) {
        // The names are taken with null checks because the error text below needs them even when
        // the step lacks one of the two.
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
            throw UserDB::it().failure(
                QStringLiteral("AppStateData:replace"), AppErrorIdentity::FAILED_DATABASE_INSERT,
                {dataName(), QStringLiteral("(") + state + QStringLiteral(", ") + command + QStringLiteral(")")});
        // Advances only after a stored row, which keeps the ordinals free of gaps, as firstChange
        // expects at the next save.
        ++ordinal;
    }
}
