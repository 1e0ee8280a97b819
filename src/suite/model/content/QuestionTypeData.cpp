/*
 * Reads the question types from the content database and links each row to the program's own
 * identity object by name. The link is made once, in the constructor, so later code can compare
 * identity pointers instead of names.
 */
#include "suite/model/content/QuestionTypeData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/ContentDB.h"

namespace {
const struct FactoryLock {
} lock;

const QString SELECT_ALL = QStringLiteral("SELECT id, type_name, abbr, description FROM question_type ORDER BY id");

// The match is exact, with case: a stored name that differs only in capitals gets nullptr, and its
// questions then have no known type.
const QuestionTypeIdentity* identityNamed(const QString& name)
{
    for (const QuestionTypeIdentity* identity : QuestionTypeIdentity::all()) {
        if (identity->name() == name)
            return identity;
    }
    return nullptr;
}
}  // namespace

// The identity is looked up from the member _typeName because the parameter has already been moved
// from. This works only while _typeName is declared before _identity, since members are
// initialized in declaration order.
QuestionTypeData::QuestionTypeData(const void* key, int typeId, QString typeName, QString abbr, QString description)
    : _typeId(typeId), _typeName(std::move(typeName)), _abbr(std::move(abbr)), _description(std::move(description)),
      _identity(identityNamed(_typeName))
{
    requireFactoryLock(key, &lock, "QuestionTypeData");
}

QList<QuestionTypeData> QuestionTypeData::fetchAll()
{
    const auto r = ContentDB::it().commonPlainQuery(SELECT_ALL);
    if (!r || !r->hasRows())
        throw AppError(QStringLiteral("QuestionTypeData:fetchAll"), AppErrorIdentity::MISSING_QUESTION_TYPE_ENTRY,
                       {QStringLiteral("All")});
    QList<QuestionTypeData> list;
    for (const SqlRow& row : r->rows)
        list.append(QuestionTypeData(&lock, row.toInt(QStringLiteral("id")), row.toString(QStringLiteral("type_name")),
                                     row.toString(QStringLiteral("abbr")),
                                     row.toString(QStringLiteral("description"))));
    return list;
}
