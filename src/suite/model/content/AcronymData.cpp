/*
 * Reads acronym records from the content database's acros table. The single-record fetches go
 * through fetchOne, which runs a prepared query and insists on one row, while fetchAll runs a
 * plain query and takes every row. Both paths build their records in fromRow, and both query
 * ContentDB::it() at each call, so nothing is cached here.
 */
#include "suite/model/content/AcronymData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "suite/model/content/ContentDB.h"

namespace {
const struct FactoryLock {
} lock;

const QString SELECT_BY_ID = QStringLiteral("SELECT id, acro, definition FROM acros WHERE id = :id");
const QString SELECT_BY_NAME = QStringLiteral("SELECT id, acro, definition FROM acros WHERE acro LIKE :name");
const QString SELECT_ALL = QStringLiteral("SELECT id, acro, definition FROM acros ORDER BY id");

// Its three column names must stay in step with all three SELECT texts above.
AcronymData fromRow(const SqlRow& row)
{
    return AcronymData(&lock, row.toInt(QStringLiteral("id")), row.toString(QStringLiteral("acro")),
                       row.toString(QStringLiteral("definition")));
}

AcronymData fetchOne(const QString& method, const SqlStatement& st, const QString& argument)
{
    const auto r = ContentDB::it().commonPreparedQuery(st);
    // No result, no row and several rows all raise the same error. The table has no uniqueness on
    // acro, so two rows with one name make that name unreadable here.
    if (!r || r->rowCount() != 1)
        throw AppError(QStringLiteral("AcronymData:") + method, AppErrorIdentity::MISSING_ACRONYM_ENTRY, {argument});
    return fromRow(r->first());
}
}  // namespace

// An empty definition gives a list with one empty string, not an empty list; "a; b" gives "a" and
// " b".
AcronymData::AcronymData(const void* key, int acroId, QString name, const QString& definition)
    : _acroId(acroId), _name(std::move(name)), _definition(definition.split(QLatin1Char(';')))
{
    requireFactoryLock(key, &lock, "AcronymData");
}

AcronymData AcronymData::fetchById(int id)
{
    return fetchOne(QStringLiteral("fetchById"), SqlStatement(SELECT_BY_ID, {{":id", id}}),
                    QStringLiteral("ID: ") + QString::number(id));
}

AcronymData AcronymData::fetchByName(const QString& name)
{
    return fetchOne(QStringLiteral("fetchByName"), SqlStatement(SELECT_BY_NAME, {{":name", name}}),
                    QStringLiteral("Name: ") + name);
}

QList<AcronymData> AcronymData::fetchAll()
{
    const auto r = ContentDB::it().commonPlainQuery(SELECT_ALL);
    if (!r || !r->hasRows())
        throw AppError(QStringLiteral("AcronymData:fetchAll"), AppErrorIdentity::MISSING_ACRONYM_ENTRY,
                       {QStringLiteral("All")});
    QList<AcronymData> list;
    for (const SqlRow& row : r->rows)
        list.append(fromRow(row));
    return list;
}
