/*
 * Creates, reads, finishes and deletes the rows of the session table in the user database. Objects
 * are built in fetch, and a new session is inserted first and then read back through it. Times are
 * stored as milliseconds since the epoch and held in memory as UTC. A statement that fails is
 * raised as an error that carries the data name and the id or time concerned.
 */
#include "suite/model/user/SessionData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/SqlStatement.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/model/user/UserDB.h"

namespace {
// Its address is the key that the constructor demands, so objects can be built only from within
// this source file.
const struct FactoryLock {
} lock;

const QString SELECT_SESSION = QStringLiteral("SELECT app_type, start_time, finish_time FROM session WHERE id = :id");
const QString INSERT_SESSION = QStringLiteral("INSERT INTO session (app_type, start_time) VALUES (:app, :start)");
const QString DELETE_SESSION = QStringLiteral("DELETE FROM session WHERE id = :id");
const QString UPDATE_FINISH = QStringLiteral("UPDATE session SET finish_time = :finish WHERE id = :id");

QDateTime fromMSecs(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}
}

SessionData::SessionData(const void* key, int sessionId, const JRVSuiteApplicationIdentity* appType,
                         QDateTime startTime, QDateTime finishTime)
    : _sessionId(sessionId), _appType(appType), _startTime(std::move(startTime)), _finishTime(std::move(finishTime))
{
    requireFactoryLock(key, &lock, "SessionData");
}

const QString& SessionData::dataName()
{
    static const QString name = Resource::it().getString(QStringLiteral("data.session"));
    return name;
}

// Anything but exactly one row is an error, so callers always get a session that exists in the
// table.
SessionData SessionData::fetch(int id)
{
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(SELECT_SESSION, {{":id", id}}));
    if (!result || result->rowCount() != 1)
        throw UserDB::it().failure(QStringLiteral("SessionData:fetch"), AppErrorIdentity::MISSING_DATABASE_RECORD,
                                   {dataName(), QString::number(id)});
    const SqlRow& row = result->first();
    return SessionData(&lock, id, JRVSuiteApplicationIdentity::lookup(row.toString("app_type")),
                       fromMSecs(row.toInt64("start_time")), fromMSecs(row.toInt64("finish_time")));
}

SessionData SessionData::startNewSession(const JRVSuiteApplicationIdentity* app)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    // A null app is stored with an empty name instead of being dereferenced.
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(INSERT_SESSION, {{":app", app ? app->name() : QString()}, {":start", start}}));
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("SessionData:startNewSession"),
                                   AppErrorIdentity::FAILED_DATABASE_INSERT, {dataName(), QString::number(start)});
    // The new row's id is known only after the insert, and reading the row back makes the object
    // match what was stored.
    return fetch(int(result->lastInsertId));
}

void SessionData::remove(int id)
{
    // An unknown id deletes nothing and raises the error, so removing the same session twice fails
    // the second time.
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(DELETE_SESSION, {{":id", id}}));
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("SessionData:remove"), AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), QString::number(id)});
}

void SessionData::setFinishTime(const QDateTime& finishTime)
{
    const qint64 msecs = finishTime.toMSecsSinceEpoch();
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(UPDATE_FINISH, {{":finish", msecs}, {":id", _sessionId}}));
    // Zero rows updated is no failure; only a statement that did not run is.
    if (!result)
        throw UserDB::it().failure(QStringLiteral("SessionData:set finishTime"),
                                   AppErrorIdentity::FAILED_DATABASE_UPDATE, {dataName(), QString::number(msecs)});
    // Set only after the update has run, and converted from milliseconds so that it has the same
    // UTC form as after a fetch, whatever time zone the caller used.
    _finishTime = fromMSecs(msecs);
}
