/*
 * Loads questions with their solution id and, for multiple choice, their answers. The three single
 * fetches share one column list and differ only in the WHERE clause; exactlyOne checks the row
 * count and fromRow builds the record, running a second query for the answers when the type calls
 * for it. Callers name a type by its identity, which typeIdOf turns into the row id the queries
 * need. The id list for chapters is a lighter path that reads no question text and no answers.
 */
#include "suite/model/content/QuestionData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionTypeSet.h"

namespace {
const struct FactoryLock {
} lock;

// A macro, because QStringLiteral needs a literal and adjacent literals are joined at compile
// time; the space at its end separates the join from the WHERE that follows. The outer join keeps
// a question without a solution row, with a null answer_id. Two solution rows give the question
// twice, which exactlyOne then refuses.
#define QUESTION_COLUMNS                                                                                    \
    "SELECT q.id AS id, q.chapter_id AS chapter_id, q.qid AS qid, q.qnum AS qnum, q.page_ref AS page_ref, " \
    "q.question AS question, q.question_type_id AS question_type_id, s.answer_id AS answer_id "             \
    "FROM question q LEFT OUTER JOIN solution s ON s.question_id = q.id "

const QString SELECT_BY_ID = QStringLiteral(QUESTION_COLUMNS "WHERE q.id = :id");
const QString SELECT_BY_QID = QStringLiteral(QUESTION_COLUMNS "WHERE q.question_type_id = :type AND q.qid = :qid");
const QString SELECT_BY_NUM = QStringLiteral(
    QUESTION_COLUMNS "WHERE q.question_type_id = :type AND q.chapter_id = :chapter AND q.qnum = :qnum");
// The chapter list is spliced in from integers only.
const QString SELECT_IDS_FOR_CHAPTERS = QStringLiteral(
    "SELECT id FROM question WHERE question_type_id = :type AND chapter_id IN (%1)");

// The type decides whether the solution and the answers are read: from the row, or (when
// given) from the caller.
QuestionData fromRow(const SqlRow& row, const QuestionTypeIdentity* decidingType)
{
    // An unknown type id is not an error here: rowType becomes nullptr, and unless the caller gave
    // a type the question loads without solution or answers.
    const QuestionTypeData* typeData = QuestionTypeSet::it().fetchById(row.toInt(QStringLiteral("question_type_id")));
    const QuestionTypeIdentity* rowType = typeData ? typeData->identity() : nullptr;
    const QuestionTypeIdentity* deciding = decidingType ? decidingType : rowType;
    const int id = row.toInt(QStringLiteral("id"));
    int solutionId = 0;
    QList<AnswerData> answers;
    // Identities are compared by address, so this relies on one shared object per type. For other
    // types the answer table is not queried, and its error for missing answers cannot arise.
    if (deciding == QuestionTypeIdentity::MULTIPLE_CHOICE) {
        solutionId = row.toInt(QStringLiteral("answer_id"));
        answers = AnswerData::fetchByQuestionId(id);
    }
    return QuestionData(&lock, id, row.toInt(QStringLiteral("chapter_id")), row.toInt(QStringLiteral("qid")),
                        row.toString(QStringLiteral("qnum")), row.toString(QStringLiteral("page_ref")),
                        row.toString(QStringLiteral("question")), rowType, solutionId, std::move(answers));
}

// The returned row belongs to the caller's result, so each caller keeps r in a local variable
// until fromRow has finished reading.
const SqlRow& exactlyOne(const std::optional<QueryResult>& r, const QString& method, const QString& argument)
{
    if (!r || r->rowCount() != 1)
        throw AppError(QStringLiteral("QuestionData:") + method, AppErrorIdentity::MISSING_QUESTION_ENTRY, {argument});
    return r->first();
}

// Raises the same error for a null type and for a type with no row in the content; the null case
// reports an empty name. Once it has returned, type is known not to be null, and the callers rely
// on that when they use type->name() in their own messages.
int typeIdOf(const QString& method, const QuestionTypeIdentity* type)
{
    const QuestionTypeData* data = type ? QuestionTypeSet::it().fetchByIdentity(type) : nullptr;
    if (!data)
        throw AppError(QStringLiteral("QuestionData:") + method, AppErrorIdentity::MISSING_QUESTION_TYPE_ENTRY,
                       {QStringLiteral("Type: ") + (type ? type->name() : QString())});
    return data->typeId();
}
}  // namespace

QuestionData::QuestionData(const void* key, int questionId, int chapterId, int qid, QString questionNum,
                           QString pageRef, QString questionText, const QuestionTypeIdentity* questionType,
                           int solutionId, QList<AnswerData> distractors)
    : _questionId(questionId), _chapterId(chapterId), _qid(qid), _questionNum(std::move(questionNum)),
      _pageRef(std::move(pageRef)), _questionText(std::move(questionText)), _questionType(questionType),
      _solutionId(solutionId), _distractors(std::move(distractors))
{
    requireFactoryLock(key, &lock, "QuestionData");
}

QuestionData QuestionData::fetchById(int id)
{
    const auto r = ContentDB::it().commonPreparedQuery(SqlStatement(SELECT_BY_ID, {{":id", id}}));
    return fromRow(exactlyOne(r, QStringLiteral("fetchById"), QStringLiteral("ID: ") + QString::number(id)), nullptr);
}

QuestionData QuestionData::fetchByQID(const QuestionTypeIdentity* type, int qid)
{
    const QString method = QStringLiteral("fetchByQID");
    const int typeId = typeIdOf(method, type);
    const auto r = ContentDB::it().commonPreparedQuery(SqlStatement(SELECT_BY_QID, {{":type", typeId}, {":qid", qid}}));
    return fromRow(
        exactlyOne(r, method,
                   QStringLiteral("Type: ") + type->name() + QStringLiteral(" QID: ") + QString::number(qid)),
        nullptr);
}

QuestionData QuestionData::fetchByNum(const QuestionTypeIdentity* type, const QString& cnum, const QString& qnum)
{
    const QString method = QStringLiteral("fetchByNum");
    // The chapter is resolved first, so an unknown chapter number raises MISSING_CHAPTER_ENTRY
    // before the type is looked at. Question numbers are matched within this chapter and type
    // only.
    const ChapterData chapter = ChapterData::fetchByNum(cnum);
    const int typeId = typeIdOf(method, type);
    const auto r = ContentDB::it().commonPreparedQuery(
        SqlStatement(SELECT_BY_NUM, {{":type", typeId}, {":chapter", chapter.chapterId()}, {":qnum", qnum}}));
    return fromRow(exactlyOne(r, method,
                              QStringLiteral("Type: ") + type->name() + QStringLiteral(" Ch: ") + chapter.chapterNum()
                                  + QStringLiteral(" Q: ") + qnum),
                   type);
}

QList<int> QuestionData::fetchQuestionIdsForChapters(const QuestionTypeIdentity* type, const QList<int>& chapterIds)
{
    const QString method = QStringLiteral("fetchQuestionIdsForChapters");
    const int typeId = typeIdOf(method, type);
    QStringList ids;
    for (int id : chapterIds)
        ids.append(QString::number(id));
    // Chapters 3 and 7 become "3,7" and the condition reads IN (3,7). The list is put into the SQL
    // text because its length varies, while the type stays a bound value. A chapter given twice
    // does not repeat its questions.
    const QString joined = ids.join(QLatin1Char(','));
    const auto r = ContentDB::it().commonPreparedQuery(
        SqlStatement(SELECT_IDS_FOR_CHAPTERS.arg(joined), {{":type", typeId}}));
    if (!r || !r->hasRows())
        throw AppError(QStringLiteral("QuestionData:") + method, AppErrorIdentity::MISSING_QUESTION_ENTRY,
                       {QStringLiteral("Type: ") + type->name() + QStringLiteral(" Ch: ") + joined});
    QList<int> list;
    list.reserve(r->rowCount());
    for (const SqlRow& row : r->rows)
        list.append(row.toInt(QStringLiteral("id")));
    return list;
}
