#include "suite/model/user/QuestionReference.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/Transaction.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/model/user/UserDB.h"

#include <QStringList>

namespace {
const struct FactoryLock {
} lock;

const QString COUNT = QStringLiteral("SELECT COUNT(*) AS total FROM question_reference");
const QString DELETE_ALL = QStringLiteral("DELETE FROM question_reference");
const QString SELECT_CONTENT = QStringLiteral("SELECT id, chapter_id, question_type_id FROM question");
const QString INSERT = QStringLiteral(
    "INSERT INTO question_reference (question_id, chapter_id, question_type_id) VALUES (:question, :chapter, :type)");
const QString SELECT_ONE = QStringLiteral(
    "SELECT question_id, chapter_id, question_type_id FROM question_reference WHERE question_id = :question");
// The chapter list is spliced in from integers only.
const QString SELECT_FOR_CHAPTERS = QStringLiteral(
    "SELECT question_id, chapter_id, question_type_id FROM question_reference "
    "WHERE question_type_id = :type AND chapter_id IN (%1) ORDER BY question_id");
// The same aggregates over both tables: equal when the rows agree, barring a contrived
// coincidence. Runs in a few milliseconds on a large guide.
const QString FINGERPRINT = QStringLiteral(
    "SELECT COUNT(*) AS n, IFNULL(SUM(%1), 0) AS ids, IFNULL(SUM(%1 * %2), 0) AS chapters, "
    "IFNULL(SUM(%1 * %3), 0) AS types, IFNULL(SUM(%2), 0) AS chaptersum, IFNULL(SUM(%3), 0) AS typesum FROM %4");

const QString& dataName()
{
    static const QString name = Resource::it().getString(QStringLiteral("data.questionReference"));
    return name;
}

std::optional<QList<qint64>> fingerprint(DatabaseBase& db, const QString& table, const QString& id,
                                         const QString& chapter, const QString& type)
{
    const auto r = db.commonPlainQuery(FINGERPRINT.arg(id, chapter, type, table));
    if (!r || r->rowCount() != 1)
        return std::nullopt;
    QList<qint64> values;
    for (const char* c : {"n", "ids", "chapters", "types", "chaptersum", "typesum"})
        values.append(r->first().toInt64(QString::fromLatin1(c)));
    return values;
}

QString chapterList(const QList<int>& ids)
{
    QStringList parts;
    for (int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

const QuestionTypeIdentity* identityOf(int typeId)
{
    const QuestionTypeData* data = QuestionTypeSet::it().fetchById(typeId);
    return data ? data->identity() : nullptr;
}
} // namespace

QuestionReference::QuestionReference(const void* key, int questionId, int chapterId,
                                     const QuestionTypeIdentity* questionType)
    : _questionId(questionId), _chapterId(chapterId), _questionType(questionType)
{
    requireFactoryLock(key, &lock, "QuestionReference");
}

bool QuestionReference::isPopulated()
{
    if (!UserDB::it().isOpen())
        return false;
    const auto r = UserDB::it().commonPlainQuery(COUNT);
    return r && r->rowCount() == 1 && r->first().toInt64(QStringLiteral("total")) > 0;
}

bool QuestionReference::isCurrent()
{
    if (!isPopulated())
        return false;
    const auto content = fingerprint(ContentDB::it(), QStringLiteral("question"), QStringLiteral("id"),
                                     QStringLiteral("chapter_id"), QStringLiteral("question_type_id"));
    const auto copy = fingerprint(UserDB::it(), QStringLiteral("question_reference"), QStringLiteral("question_id"),
                                  QStringLiteral("chapter_id"), QStringLiteral("question_type_id"));
    return content && copy && *content == *copy;
}

bool QuestionReference::refreshIfStale()
{
    if (isCurrent())
        return false;
    refresh();
    return true;
}

void QuestionReference::refresh()
{
    const QString location = QStringLiteral("QuestionReference:refresh");
    UserDB& user = UserDB::it();
    Transaction t(user);
    if (!user.commonPlainQuery(DELETE_ALL))
        throw AppError(location, AppErrorIdentity::FAILED_DATABASE_DELETE, {dataName(), QStringLiteral("All")});
    const auto rows = ContentDB::it().commonPlainQuery(SELECT_CONTENT);
    if (!rows || !rows->hasRows())
        throw AppError(location, AppErrorIdentity::MISSING_QUESTION_ENTRY, {dataName(), QStringLiteral("All")});
    SqlStatement insert(INSERT);
    for (const SqlRow& row : rows->rows) {
        const QVariant q = row.value(QStringLiteral("id"));
        const QVariant ch = row.value(QStringLiteral("chapter_id"));
        const QVariant type = row.value(QStringLiteral("question_type_id"));
        insert.bind(QStringLiteral(":question"), q).bind(QStringLiteral(":chapter"), ch).bind(QStringLiteral(":type"), type);
        const auto r = user.commonPreparedQuery(insert);
        if (!r || r->changes != 1)
            throw AppError(location, AppErrorIdentity::FAILED_DATABASE_INSERT,
                           {dataName(), QStringLiteral("(") + q.toString() + QStringLiteral(", ") + ch.toString()
                                            + QStringLiteral(", ") + type.toString() + QStringLiteral(")")});
    }
    t.commit();
}

QuestionReference QuestionReference::fetchByQuestionId(int questionId)
{
    const auto r = UserDB::it().commonPreparedQuery(SqlStatement(SELECT_ONE, {{":question", questionId}}));
    if (!r || r->rowCount() != 1)
        throw AppError(QStringLiteral("QuestionReference:fetchByQuestionId"), AppErrorIdentity::MISSING_DATABASE_RECORD,
                       {dataName(), QString::number(questionId)});
    const SqlRow& row = r->first();
    return QuestionReference(&lock, row.toInt(QStringLiteral("question_id")), row.toInt(QStringLiteral("chapter_id")),
                             identityOf(row.toInt(QStringLiteral("question_type_id"))));
}

QList<QuestionReference> QuestionReference::fetchForChapters(const QuestionTypeIdentity* type,
                                                             const QList<int>& chapterIds)
{
    const QString location = QStringLiteral("QuestionReference:fetchForChapters");
    const QString ids = chapterList(chapterIds);
    const QuestionTypeData* data = type ? QuestionTypeSet::it().fetchByIdentity(type) : nullptr;
    const QString what = QStringLiteral("((") + ids + QStringLiteral("), ") + (type ? type->name() : QString())
        + QStringLiteral(")");
    if (!data)
        throw AppError(location, AppErrorIdentity::MISSING_DATABASE_RECORD, {dataName(), what});
    const auto r = UserDB::it().commonPreparedQuery(SqlStatement(SELECT_FOR_CHAPTERS.arg(ids), {{":type", data->typeId()}}));
    if (!r || !r->hasRows())
        throw AppError(location, AppErrorIdentity::MISSING_DATABASE_RECORD, {dataName(), what});
    QList<QuestionReference> list;
    for (const SqlRow& row : r->rows)
        list.append(QuestionReference(&lock, row.toInt(QStringLiteral("question_id")),
                                      row.toInt(QStringLiteral("chapter_id")), type));
    return list;
}
