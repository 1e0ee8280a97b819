/*
 * Stores the chapters chosen for a session as one row per chapter and reads them back in the same
 * order, which the ordinal column carries. establish writes the rows in one transaction and
 * returns the object without reading them again, while fetch rebuilds it from the table. establish
 * only adds rows; clearing those of a session is left to remove.
 */
#include "suite/model/user/ChapterSetData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/SqlStatement.h"
#include "model/Transaction.h"
#include "suite/model/user/UserDB.h"

namespace {
// The constructor compares its key with this object's address, which only the factories in this
// source file can supply.
const struct FactoryLock {
} lock;

const QString SELECT_CHAPTERS = QStringLiteral(
    "SELECT chapter_id FROM chapter_set WHERE session_id = :session ORDER BY ordinal");
const QString INSERT_CHAPTER = QStringLiteral(
    "INSERT INTO chapter_set (session_id, chapter_id, ordinal) VALUES (:session, :chapter, :ordinal)");
const QString DELETE_CHAPTERS = QStringLiteral("DELETE FROM chapter_set WHERE session_id = :session");
}

ChapterSetData::ChapterSetData(const void* key, int sessionId, QList<int> chapter)
    : _sessionId(sessionId), _chapter(std::move(chapter))
{
    requireFactoryLock(key, &lock, "ChapterSetData");
}

const QString& ChapterSetData::dataName()
{
    static const QString name = Resource::it().getString(QStringLiteral("data.chapterSet"));
    return name;
}

ChapterSetData ChapterSetData::fetch(int sessionId)
{
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(SELECT_CHAPTERS, {{":session", sessionId}}));
    // A session without rows is an error, not an empty set. A session established with an empty
    // list therefore cannot be fetched afterwards.
    if (!result || !result->hasRows())
        throw UserDB::it().failure(QStringLiteral("ChapterSetData:fetch"), AppErrorIdentity::MISSING_DATABASE_RECORD,
                                   {dataName(), QString::number(sessionId)});
    QList<int> chapters;
    chapters.reserve(result->rowCount());
    for (const SqlRow& row : result->rows)
        chapters.append(row.toInt("chapter_id"));
    return ChapterSetData(&lock, sessionId, std::move(chapters));
}

ChapterSetData ChapterSetData::establish(int sessionId, const QList<int>& chapterIds)
{
    if (!chapterIds.isEmpty()) {
        // A set stored half-way would be read back as the whole selection.
        UserDB& db = UserDB::it();
        Transaction transaction(db);
        SqlStatement insert(INSERT_CHAPTER);
        // The list index becomes the ordinal: chapters 7 and 3, chosen in that order, are stored
        // with ordinals 0 and 1, and fetch returns 7, 3 again.
        for (int ordinal = 0; ordinal < chapterIds.size(); ++ordinal) {
            const int chapterId = chapterIds.at(ordinal);
            insert.bind(":session", sessionId).bind(":chapter", chapterId).bind(":ordinal", ordinal);
            const auto result = db.commonPreparedQuery(insert);
            // Each insert must add exactly one row. The throw leaves before the commit, so the
            // chapters inserted before it are not kept either.
            if (!result || result->changes != 1)
                throw UserDB::it().failure(QStringLiteral("ChapterSetData:establish"),
                                           AppErrorIdentity::FAILED_DATABASE_INSERT,
                                           {dataName(), QStringLiteral("(%1, %2)").arg(sessionId).arg(chapterId)});
        }
        transaction.commit();
    }
    return ChapterSetData(&lock, sessionId, chapterIds);
}

void ChapterSetData::remove(int sessionId)
{
    // A session established with an empty list has no rows, so removing it throws as well.
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(DELETE_CHAPTERS, {{":session", sessionId}}));
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("ChapterSetData:remove"), AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), QString::number(sessionId)});
}

int ChapterSetData::getChapterIdAtPosition(int position) const
{
    // With chapters 7 and 3, position 1 gives 3, while positions 2 and -1 give 0.
    return position >= 0 && position < _chapter.size() ? _chapter.at(position) : 0;
}
