/*
 * Keeps the user database's copy of the content's question rows in step with the content database
 * and answers lookups from it. refreshIfStale asks isCurrent, which compares the fingerprint saved
 * with the copy with the content's own, and calls refresh when they differ or the copy is empty.
 * refresh replaces rows and fingerprint in one transaction. The fetch methods make no such check
 * and return what the copy holds, so the refresh has to come before them.
 */
#include "suite/model/user/QuestionReference.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/Transaction.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionFingerprint.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/model/user/AppSettingData.h"
#include "suite/model/user/UserDB.h"

#include <QStringList>

namespace {
// Its address is the key that lets the fetch methods here pass the constructor's check.
const struct FactoryLock {
} lock;

// Whether the copy holds a row, without counting them all.
const QString ANY_ROW = QStringLiteral("SELECT EXISTS (SELECT 1 FROM question_reference) AS populated");
const QString DELETE_ALL = QStringLiteral("DELETE FROM question_reference");
// In ascending id (the order of the key, at no cost), the order of the fingerprint.
const QString SELECT_CONTENT = QStringLiteral("SELECT id, chapter_id, question_type_id FROM question ORDER BY id");
// The fingerprint of the rows the copy was made from, a row of the settings table.
const QString COPY_FINGERPRINT = QStringLiteral("questionReferenceFingerprint");
const QString INSERT = QStringLiteral(
    "INSERT INTO question_reference (question_id, chapter_id, question_type_id) VALUES (:question, :chapter, :type)");
const QString SELECT_ONE = QStringLiteral(
    "SELECT question_id, chapter_id, question_type_id FROM question_reference WHERE question_id = :question");
// The chapter list is spliced in from integers only.
const QString SELECT_FOR_CHAPTERS = QStringLiteral(
    "SELECT question_id, chapter_id, question_type_id FROM question_reference "
    "WHERE question_type_id = :type AND chapter_id IN (%1) ORDER BY question_id");

const QString& dataName()
{
    static const QString name = Resource::it().getString(QStringLiteral("data.questionReference"));
    return name;
}

// The content's fingerprint as its builder stored it; worked out from its questions for a file
// made without one.
QString contentFingerprint()
{
    // An empty result means the content could not be read. isCurrent then reports the copy as
    // stale, and refresh meets the unreadable content itself and raises the error.
    ContentDB& content = ContentDB::it();
    const QString stored = content.storedFingerprint();
    if (!stored.isEmpty())
        return stored;
    // The slow path: it reads all questions, so its cost grows with the content, unlike the stored
    // fingerprint.
    const auto rows = content.commonPlainQuery(SELECT_CONTENT);
    if (!rows)
        return {};
    QuestionFingerprint print;
    for (const SqlRow& row : rows->rows)
        print.add(row.toInt64(QStringLiteral("id")), row.toInt64(QStringLiteral("chapter_id")),
                  row.toInt64(QStringLiteral("question_type_id")));
    return print.result();
}

QString copyFingerprint()
{
    // Both "no row" and "cannot be read" end as an empty text, since both call for a rebuild. Only
    // AppError is caught; other exceptions pass through.
    try {
        const std::optional<AppSettingData> row = AppSettingData::find(COPY_FINGERPRINT);
        // No fingerprint yet marks the copy stale, and the copy is rebuilt.
        return row ? row->data() : QString();
    } catch (const AppError&) {
        // Silent: an unreadable fingerprint too.
        return {};
    }
}

QString chapterList(const QList<int>& ids)
{
    // The ids 3 and 7 give "3,7"; an empty list gives an empty text.
    QStringList parts;
    for (int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

const QuestionTypeIdentity* identityOf(int typeId)
{
    const QuestionTypeData* data = QuestionTypeSet::it().fetchById(typeId);
    // Null when the content has no type of that id; fetchByQuestionId passes that null on in its
    // result.
    return data ? data->identity() : nullptr;
}
}  // namespace

QuestionReference::QuestionReference(const void* key, int questionId, int chapterId,
                                     const QuestionTypeIdentity* questionType)
    : _questionId(questionId), _chapterId(chapterId), _questionType(questionType)
{
    requireFactoryLock(key, &lock, "QuestionReference");
}

bool QuestionReference::isPopulated()
{
    // A closed database counts as not populated, and no query is sent to it.
    if (!UserDB::it().isOpen())
        return false;
    const auto r = UserDB::it().commonPlainQuery(ANY_ROW);
    // EXISTS yields a single row holding 0 or 1, so a populated copy gives 1 whatever its size.
    return r && r->rowCount() == 1 && r->first().toInt64(QStringLiteral("populated")) > 0;
}

bool QuestionReference::isCurrent()
{
    if (!isPopulated())
        return false;
    const QString copy = copyFingerprint();
    // The test for empty matters when neither fingerprint could be had: two empty texts would
    // compare equal, and an unknown copy would pass as current.
    return !copy.isEmpty() && copy == contentFingerprint();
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
    // Opened before the delete. Any throw below leaves t uncommitted, and the old rows and the old
    // fingerprint are kept.
    Transaction t(user);
    if (!user.commonPlainQuery(DELETE_ALL))
        throw UserDB::it().failure(location, AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), QStringLiteral("All")});
    const auto rows = ContentDB::it().commonPlainQuery(SELECT_CONTENT);
    // Content without questions is an error, so an emptied copy is not committed.
    if (!rows || !rows->hasRows())
        throw AppError(location, AppErrorIdentity::MISSING_QUESTION_ENTRY, {dataName(), QStringLiteral("All")});
    // One statement serves all rows; the loop binds its three values anew each time.
    SqlStatement insert(INSERT);
    QuestionFingerprint print;
    for (const SqlRow& row : rows->rows) {
        // Kept as QVariant so that the value read is bound unchanged and can also be shown in the
        // error text.
        const QVariant q = row.value(QStringLiteral("id"));
        const QVariant ch = row.value(QStringLiteral("chapter_id"));
        const QVariant type = row.value(QStringLiteral("question_type_id"));
        insert.bind(QStringLiteral(":question"), q)
            .bind(QStringLiteral(":chapter"), ch)
            .bind(QStringLiteral(":type"), type);
        const auto r = user.commonPreparedQuery(insert);
        if (!r || r->changes != 1)
            throw UserDB::it().failure(location, AppErrorIdentity::FAILED_DATABASE_INSERT,
                                       {dataName(), QStringLiteral("(") + q.toString() + QStringLiteral(", ")
                                                        + ch.toString() + QStringLiteral(", ") + type.toString()
                                                        + QStringLiteral(")")});
        // Worked out from the rows just inserted, in the order they were read. It has to equal
        // what contentFingerprint returns, or isCurrent stays false and refreshIfStale rebuilds on
        // each call.
        print.add(q.toLongLong(), ch.toLongLong(), type.toLongLong());
    }
    // With the rows, or not at all: a copy is never taken for one it is not.
    AppSettingData::store(COPY_FINGERPRINT, print.result());
    t.commit();
}

QuestionReference QuestionReference::fetchByQuestionId(int questionId)
{
    const auto r = UserDB::it().commonPreparedQuery(SqlStatement(SELECT_ONE, {{":question", questionId}}));
    // A failed query, an unknown question and more than one row all end in the same error.
    if (!r || r->rowCount() != 1)
        throw UserDB::it().failure(QStringLiteral("QuestionReference:fetchByQuestionId"),
                                   AppErrorIdentity::MISSING_DATABASE_RECORD,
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
    // A null type skips the lookup and ends in the same error as a type the content does not have.
    const QuestionTypeData* data = type ? QuestionTypeSet::it().fetchByIdentity(type) : nullptr;
    // Built before the checks because both throws below use it; chapters 3 and 7 read as "((3,7),
    // " followed by the type's name and ")".
    const QString what = QStringLiteral("((") + ids + QStringLiteral("), ") + (type ? type->name() : QString())
                         + QStringLiteral(")");
    if (!data)
        throw AppError(location, AppErrorIdentity::MISSING_DATABASE_RECORD, {dataName(), what});
    // Only the chapter list is spliced into the text; the type id is bound.
    const auto r = UserDB::it().commonPreparedQuery(
        SqlStatement(SELECT_FOR_CHAPTERS.arg(ids), {{":type", data->typeId()}}));
    // No match is an error too, so a list that is returned has at least one entry.
    if (!r || !r->hasRows())
        throw UserDB::it().failure(location, AppErrorIdentity::MISSING_DATABASE_RECORD, {dataName(), what});
    QList<QuestionReference> list;
    // The query selected on the type, so the caller's pointer is given to each entry and the type
    // column is not read.
    for (const SqlRow& row : r->rows)
        list.append(QuestionReference(&lock, row.toInt(QStringLiteral("question_id")),
                                      row.toInt(QStringLiteral("chapter_id")), type));
    return list;
}
