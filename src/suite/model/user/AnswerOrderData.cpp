/*
 * Keeps the display order of a question's answers, one row per answer, for each session and
 * question. establish() takes the answers from the content, draws or copies their order and stores
 * it in one transaction; fetch() and find() read it back through read(). They differ in how they
 * treat an order that was never stored: find() returns none, fetch() raises. The list index of a
 * record equals the stored ordinal, counted from 0, and that is what getAnswerIdAtPosition relies
 * on.
 */
#include "suite/model/user/AnswerOrderData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/SqlStatement.h"
#include "model/Transaction.h"
#include "suite/model/RandomSource.h"
#include "suite/model/content/AnswerData.h"
#include "suite/model/user/UserDB.h"

namespace {
// Its address is the constructor's key, and no other source file can name it.
const struct FactoryLock {
} lock;

const QString SELECT_ORDER = QStringLiteral(
    "SELECT answer_id FROM answer_order WHERE session_id = :session AND question_id = :question ORDER BY ordinal");
const QString INSERT_ANSWER = QStringLiteral("INSERT INTO answer_order (session_id, question_id, answer_id, ordinal)"
                                             " VALUES (:session, :question, :answer, :ordinal)");
const QString DELETE_ORDER = QStringLiteral(
    "DELETE FROM answer_order WHERE session_id = :session AND question_id = :question");

// An answer such as "all of the above" must stay last; case-sensitive on purpose.
const QString FIXED_MARK = QStringLiteral("of the above");

QString key(int sessionId, int questionId)
{
    return QStringLiteral("(%1, %2)").arg(sessionId).arg(questionId);
}
}

AnswerOrderData::AnswerOrderData(const void* lockKey, int sessionId, int questionId, QList<int> answer)
    : _sessionId(sessionId), _questionId(questionId), _answer(std::move(answer))
{
    requireFactoryLock(lockKey, &lock, "AnswerOrderData");
}

const QString& AnswerOrderData::dataName()
{
    static const QString name = Resource::it().getString(QStringLiteral("data.answerOrder"));
    return name;
}

AnswerOrderData AnswerOrderData::fetch(int sessionId, int questionId)
{
    const QString location = QStringLiteral("AnswerOrderData:fetch");
    std::optional<AnswerOrderData> order = read(sessionId, questionId, location);
    // Only an absent order arrives here; a failed read has already raised inside read(), under the
    // same location.
    if (!order)
        throw UserDB::it().failure(location, AppErrorIdentity::MISSING_DATABASE_RECORD,
                                   {dataName(), QString::number(sessionId)});
    return std::move(*order);
}

std::optional<AnswerOrderData> AnswerOrderData::find(int sessionId, int questionId)
{
    return read(sessionId, questionId, QStringLiteral("AnswerOrderData:find"));
}

// The location is passed in so that an error names the public method that was called.
std::optional<AnswerOrderData> AnswerOrderData::read(int sessionId, int questionId, const QString& location)
{
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(SELECT_ORDER, {{":session", sessionId}, {":question", questionId}}));
    if (!result)
        throw UserDB::it().failure(location, AppErrorIdentity::MISSING_DATABASE_RECORD,
                                   {dataName(), QString::number(sessionId)});
    if (!result->hasRows())
        return std::nullopt;
    QList<int> answers;
    answers.reserve(result->rowCount());
    for (const SqlRow& row : result->rows)
        answers.append(row.toInt("answer_id"));
    return AnswerOrderData(&lock, sessionId, questionId, std::move(answers));
}

AnswerOrderData AnswerOrderData::establish(int sessionId, int questionId, bool shuffle)
{
    QList<int> left;
    bool fixed = false;
    {
        // A question without answers raises here, before a transaction is begun.
        const auto answers = AnswerData::fetchByQuestionId(questionId);
        for (const auto& answer : answers)
            left.append(answer.answerId());
        // The list is in ascending ordinal, so back() is the answer shown last in the content. An
        // "All of the above" in that place holds the whole question in content order, not just
        // that one answer.
        fixed = !answers.empty() && answers.back().answer().contains(FIXED_MARK);
    }

    UserDB& db = UserDB::it();
    // A half-stored order would be read back as the whole one and could never be repaired.
    Transaction transaction(db);
    SqlStatement insert(INSERT_ANSWER);
    QList<int> order;
    order.reserve(left.size());
    while (!left.isEmpty()) {
        // Draws from the ids still left, so none can come twice. With 11, 12, 13, 14 left, a
        // random 0.5 gives index 2 and places 13; the next draw is among 11, 12, 14. Without
        // shuffling, index 0 each time repeats the content order and uses up no random number.
        const int index = shuffle && !fixed ? RandomSource::index(int(left.size())) : 0;
        const int answerId = left.takeAt(index);
        // The size before the append is the ordinal of this answer: 0 for the first, 1 for the
        // second. Appending earlier would shift the stored positions by one.
        insert.bind(":session", sessionId)
            .bind(":question", questionId)
            .bind(":answer", answerId)
            .bind(":ordinal", int(order.size()));
        const auto result = db.commonPreparedQuery(insert);
        // Throwing here leaves before the commit, so the rows already inserted are not kept.
        if (!result || result->changes != 1)
            throw UserDB::it().failure(QStringLiteral("AnswerOrderData:establish"),
                                       AppErrorIdentity::FAILED_DATABASE_INSERT,
                                       {dataName(), key(sessionId, questionId)});
        order.append(answerId);
    }
    transaction.commit();
    return AnswerOrderData(&lock, sessionId, questionId, std::move(order));
}

// One statement removes the rows of all the question's answers. Having nothing to remove is an
// error, so call it only for a stored order.
void AnswerOrderData::remove(int sessionId, int questionId)
{
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(DELETE_ORDER, {{":session", sessionId}, {":question", questionId}}));
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("AnswerOrderData:remove"), AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), key(sessionId, questionId)});
}

int AnswerOrderData::getAnswerIdAtPosition(int position) const
{
    // The range is tested first because at() must not be given an index outside the list.
    return position >= 0 && position < _answer.size() ? _answer.at(position) : 0;
}
