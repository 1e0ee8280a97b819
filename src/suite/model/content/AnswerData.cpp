/*
 * Reads the answers of one question from the content database with a single prepared query and
 * turns each row into a record.
 */
#include "suite/model/content/AnswerData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "suite/model/content/ContentDB.h"

namespace {
const struct FactoryLock {
} lock;

// The sort matters beyond display: AnswerOrderData::establish takes the last record as the answer
// that may have to stay at the end. Rows with equal ordinals have no defined order among
// themselves.
const QString SELECT_BY_QUESTION = QStringLiteral(
    "SELECT id, question_id, ordinal, answer FROM answer WHERE question_id = :id ORDER BY ordinal");
}  // namespace

AnswerData::AnswerData(const void* key, int answerId, int questionId, int ordinal, QString answer)
    : _answerId(answerId), _questionId(questionId), _ordinal(ordinal), _answer(std::move(answer))
{
    requireFactoryLock(key, &lock, "AnswerData");
}

QList<AnswerData> AnswerData::fetchByQuestionId(int questionId)
{
    const auto r = ContentDB::it().commonPreparedQuery(SqlStatement(SELECT_BY_QUESTION, {{":id", questionId}}));
    // A question without answers is an error rather than an empty list, and QuestionData lets it
    // pass through when it loads a multiple-choice question.
    if (!r || !r->hasRows())
        throw AppError(QStringLiteral("AnswerData:fetchByQuestionId"), AppErrorIdentity::MISSING_ANSWER_ENTRY,
                       {QStringLiteral("Question: ") + QString::number(questionId)});
    QList<AnswerData> list;
    list.reserve(r->rowCount());
    for (const SqlRow& row : r->rows)
        list.append(AnswerData(&lock, row.toInt(QStringLiteral("id")), row.toInt(QStringLiteral("question_id")),
                               row.toInt(QStringLiteral("ordinal")), row.toString(QStringLiteral("answer"))));
    return list;
}
