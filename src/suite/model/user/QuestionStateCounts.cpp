#include "suite/model/user/QuestionStateCounts.h"

#include "AccessGuard.h"
#include "model/SqlStatement.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/user/MetaDataIdentity.h"
#include "suite/model/user/QuestionMetaData.h"
#include "suite/model/user/UserDB.h"

namespace {
const struct SingletonLock {
} lock;

const QString METADATA = QStringLiteral("question_metadata");
const QString REFERENCE = QStringLiteral("question_reference");

// One chapter's stored states within its span of content.db: only the answered questions of
// that range of ids are visited.
const QString SELECT_IN_SPAN = QStringLiteral(
    "SELECT qm.data_value AS state, COUNT(*) AS total FROM question_metadata qm"
    " JOIN question_reference qr ON qr.question_id = qm.question_id"
    " WHERE qm.question_id BETWEEN :first AND :last AND qm.metadata_id = :tag"
    " AND qr.question_type_id = :type AND qr.chapter_id = :chapter"
    " GROUP BY qm.data_value");
// A question's place in the copy and its stored state, before a write of its state.
const QString SELECT_ONE = QStringLiteral(
    "SELECT qr.question_type_id AS type_id, qr.chapter_id AS chapter_id, qm.data_value AS state"
    " FROM question_reference qr LEFT OUTER JOIN question_metadata qm"
    " ON qm.question_id = qr.question_id AND qm.metadata_id = :tag WHERE qr.question_id = :question");

int stateTagId()
{
    return QuestionMetaData::getTagId(MetaDataIdentity::STATE->name());
}

// Adds `delta` of the state (nothing for unseen).
void add(QuestionStateCounts::Counts& counts, const JRVSuiteQuestionStateIdentity* state, int delta)
{
    if (state == JRVSuiteQuestionStateIdentity::SEEN)
        counts.seen += delta;
    else if (state == JRVSuiteQuestionStateIdentity::CORRECT)
        counts.correct += delta;
    else if (state == JRVSuiteQuestionStateIdentity::INCORRECT)
        counts.incorrect += delta;
}
}  // namespace

QuestionStateCounts::QuestionStateCounts(const void* given)
{
    requireSingletonLock(given, &lock, "QuestionStateCounts");
}

QuestionStateCounts& QuestionStateCounts::it()
{
    return SingleInstance<QuestionStateCounts>::get([] { return new QuestionStateCounts(&lock); });
}

const JRVSuiteQuestionStateIdentity* QuestionStateCounts::storedState(const QVariant& value)
{
    const JRVSuiteQuestionStateIdentity* state = JRVSuiteQuestionStateIdentity::lookup(value.toString());
    if (state == JRVSuiteQuestionStateIdentity::SEEN || state == JRVSuiteQuestionStateIdentity::CORRECT
        || state == JRVSuiteQuestionStateIdentity::INCORRECT)
        return state;
    return JRVSuiteQuestionStateIdentity::UNSEEN;
}

QuestionStateCounts::Marks QuestionStateCounts::marksNow()
{
    const UserDB& db = UserDB::it();
    return {db.connectionSerial(), db.undoCount(), db.writesTo(METADATA), db.writesTo(REFERENCE)};
}

bool QuestionStateCounts::isHeld()
{
    if (_marks && *_marks == marksNow())
        return true;
    drop();
    return false;
}

void QuestionStateCounts::drop()
{
    _marks.reset();
    _groups.clear();
}

std::optional<QuestionStateCounts::Counts> QuestionStateCounts::answered(int typeId, int chapterId, int firstId,
                                                                         int lastId)
{
    // Counts held for another file, or no longer as it holds them, are all dropped here.
    isHeld();
    const auto found = _groups.constFind(key(typeId, chapterId));
    if (found != _groups.constEnd() && found->firstId == firstId && found->lastId == lastId)
        return found->counts;
    UserDB& db = UserDB::it();
    if (!db.isOpen())
        return std::nullopt;
    const Marks before = marksNow();
    const auto result = db.commonPreparedQuery(SqlStatement(
        SELECT_IN_SPAN,
        {{":first", firstId}, {":last", lastId}, {":tag", stateTagId()}, {":type", typeId}, {":chapter", chapterId}}));
    if (!result) {
        drop();
        return std::nullopt;
    }
    Counts counts;
    for (const SqlRow& row : result->rows)
        add(counts, storedState(row.value(QStringLiteral("state"))), row.toInt(QStringLiteral("total")));
    _groups.insert(key(typeId, chapterId), {counts, firstId, lastId});
    _marks = before;
    return counts;
}

QuestionStateCounts::Write QuestionStateCounts::beforeStateWrite(int questionId)
{
    Write write;
    if (!isHeld())
        return write;
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(SELECT_ONE, {{":tag", stateTagId()}, {":question", questionId}}));
    if (!result) {
        drop();
        return write;
    }
    write.tracked = true;
    write.questionId = questionId;
    write.marks = marksNow();
    // A question outside the copy (or with an id that matches no integer) is in no count.
    if (result->rowCount() == 1) {
        const SqlRow& row = result->first();
        // The copy's columns are compared with integers: text or a fraction matches no count.
        const std::optional<int> typeId = row.wholeInt(QStringLiteral("type_id"));
        const std::optional<int> chapterId = row.wholeInt(QStringLiteral("chapter_id"));
        write.inCopy = typeId && chapterId;
        write.typeId = typeId.value_or(0);
        write.chapterId = chapterId.value_or(0);
        write.before = storedState(row.value(QStringLiteral("state")));
    }
    return write;
}

void QuestionStateCounts::afterStateWrite(const Write& write, const QString& value)
{
    if (!write.tracked || !_marks || *_marks != write.marks)
        return;
    // The state's own statement, and nothing else, may have run since.
    Marks expected = write.marks;
    ++expected[2];
    if (marksNow() != expected) {
        drop();
        return;
    }
    // Only a chapter held, and only within the span it was counted over, has the question
    // in its counts; the others are read when they are asked for.
    const auto group = write.inCopy ? _groups.find(key(write.typeId, write.chapterId)) : _groups.end();
    if (group != _groups.end() && write.questionId >= group->firstId && write.questionId <= group->lastId) {
        add(group->counts, write.before, -1);
        add(group->counts, storedState(value), 1);
    }
    _marks = expected;
}
