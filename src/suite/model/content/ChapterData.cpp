/*
 * Turns rows of the chapter table into ChapterData records. The look-ups by id and by number share
 * fetchOne, which insists on a single row, while both fetchAll forms read the whole table in
 * ascending id. The form that takes an app goes from the app to its question type, from there to
 * the type's row, and then to the spans ContentDB holds under that row's id, keeping just the
 * chapters with questions. The records are built in fromRow, where the total is the one value that
 * does not come from the row.
 */
#include "suite/model/content/ChapterData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionSpans.h"
#include "suite/model/content/QuestionTypeSet.h"

#include <QFileInfo>

namespace {
// Its address is the key the constructor asks for. The unnamed namespace keeps other source files
// from naming it, so records are built through the factories here.
const struct FactoryLock {
} lock;

const QString SELECT_BY_ID = QStringLiteral("SELECT id, cnum, chapter, testable FROM chapter WHERE id = :id");
const QString SELECT_BY_NUM = QStringLiteral("SELECT id, cnum, chapter, testable FROM chapter WHERE cnum = :cnum");
const QString SELECT_ALL = QStringLiteral("SELECT id, cnum, chapter, testable FROM chapter ORDER BY id");

ChapterData fromRow(const SqlRow& row, int total)
{
    return ChapterData(&lock, row.toInt(QStringLiteral("id")), row.toString(QStringLiteral("cnum")),
                       row.toString(QStringLiteral("chapter")), row.toInt(QStringLiteral("testable")), total);
}

// The table has no uniqueness on cnum, so a number stored twice is refused just like one that is
// absent. The method name and argument go into the error to tell the two callers apart.
ChapterData fetchOne(const QString& method, const SqlStatement& st, const QString& argument)
{
    const auto r = ContentDB::it().commonPreparedQuery(st);
    if (!r || r->rowCount() != 1)
        throw AppError(QStringLiteral("ChapterData:") + method, AppErrorIdentity::MISSING_CHAPTER_ENTRY, {argument});
    return fromRow(r->first(), -1);
}

const QuestionTypeIdentity* questionTypeOf(const JRVSuiteApplicationIdentity* app)
{
    return app ? app->questionType() : nullptr;
}
}  // namespace

ChapterData::ChapterData(const void* key, int chapterId, QString chapterNum, QString title, int testable,
                         int totalQuestions)
    : _chapterId(chapterId), _chapterNum(std::move(chapterNum)), _title(std::move(title)), _testable(testable),
      _totalQuestions(totalQuestions)
{
    requireFactoryLock(key, &lock, "ChapterData");
}

ChapterData ChapterData::fetchById(int id)
{
    return fetchOne(QStringLiteral("fetchById"), SqlStatement(SELECT_BY_ID, {{":id", id}}),
                    QStringLiteral("ID: ") + QString::number(id));
}

ChapterData ChapterData::fetchByNum(const QString& cnum)
{
    return fetchOne(QStringLiteral("fetchByNum"), SqlStatement(SELECT_BY_NUM, {{":cnum", cnum}}),
                    QStringLiteral("CNum: ") + cnum);
}

QList<ChapterData> ChapterData::fetchAll()
{
    const auto r = ContentDB::it().commonPlainQuery(SELECT_ALL);
    if (!r || !r->hasRows())
        throw AppError(QStringLiteral("ChapterData:fetchAll"), AppErrorIdentity::MISSING_CHAPTER_ENTRY,
                       {QStringLiteral("All")});
    QList<ChapterData> list;
    for (const SqlRow& row : r->rows)
        list.append(fromRow(row, 0));
    return list;
}

QList<ChapterData> ChapterData::fetchAll(const JRVSuiteApplicationIdentity* app)
{
    const QString location = QStringLiteral("ChapterData:fetchAll");
    const QuestionTypeIdentity* type = questionTypeOf(app);
    // Checked before the type set is touched, so an app without a type, or no app at all, causes
    // no load.
    if (!type)
        throw AppError(location, AppErrorIdentity::OPEN_DATABASE_FAILED,
                       {QFileInfo(ContentDB::it().filePath()).absoluteFilePath()});
    const QuestionTypeData* typeData = QuestionTypeSet::it().fetchByIdentity(type);
    if (!typeData)
        throw AppError(location, AppErrorIdentity::MISSING_QUESTION_TYPE_ENTRY,
                       {QStringLiteral("Type: ") + type->name()});
    // The counts come from the spans held in memory: counting the questions would visit every
    // one of them each time.
    ContentDB& content = ContentDB::it();
    const QuestionSpans* spans = content.questionSpans(typeData->typeId());
    // Without spans the chapters are not queried and the list stays empty, which ends in the same
    // error as content without matching chapters.
    const auto r = spans ? content.commonPlainQuery(SELECT_ALL) : std::nullopt;
    QList<ChapterData> list;
    for (const SqlRow& row : r ? r->rows : std::vector<SqlRow>()) {
        // Rows exist only if spans did, so the pointer is never null here. With spans of 40
        // questions for chapter 1 and 12 for chapter 3, chapters 1, 2 and 3 give two records,
        // totals 40 and 12. The order is the query's, since the spans are a hash.
        const QuestionSpans::Span* span = spans->find(row.toInt(QStringLiteral("id")));
        if (span && span->total > 0)
            list.append(fromRow(row, span->total));
    }
    if (list.isEmpty())
        throw AppError(location, AppErrorIdentity::MISSING_CHAPTER_ENTRY, {app->name()});
    return list;
}
