/*
 * Creates, loads, answers and counts the question sets of study sessions. initialize takes all
 * candidates a filter lets through, initializeFinalExam draws a limited sample spread over the
 * chapters by their size, and fetch reads a stored set back by ordinal. Both creating methods
 * insert rows and append entries in step, so an entry's ordinal is its place in the list. An
 * answer belongs to one session and is kept in question_set, while the question's latest state is
 * shared by all sessions through QuestionMetaData; answerQuestion writes both in one transaction.
 * The map from question id to list index is filled in the constructor, so the entries must keep
 * their order afterwards.
 */
#include "suite/model/user/QuestionSetData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/SqlStatement.h"
#include "model/Transaction.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/RandomSource.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/content/QuestionSpans.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/model/user/ChapterSetData.h"
#include "suite/model/user/MetaDataIdentity.h"
#include "suite/model/user/QuestionMetaData.h"
#include "suite/model/user/QuestionStateCounts.h"
#include "suite/model/user/SessionData.h"
#include "suite/model/user/UserDB.h"

#include <QDateTime>
#include <QPair>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {
// The factories below pass its address to the constructor, which refuses any other key.
const struct FactoryLock {
} lock;

// Candidates: the question copy of the user database joined with each question's stored
// state. %1 is the chapter-id list (built from integers only), %2 the filter's clause.
const QString SELECT_CANDIDATES = QStringLiteral(
    "SELECT qr.question_id AS question_id FROM question_reference qr"
    " LEFT OUTER JOIN question_metadata qm ON qm.question_id = qr.question_id"
    " WHERE qr.question_type_id = :type AND qr.chapter_id IN (%1)"
    " AND (qm.metadata_id = :tag OR qm.metadata_id IS NULL)%2"
    " ORDER BY qr.question_id");
// The outer join gives NULL for a question without a stored state, so that case has to be asked
// for by name here.
const QString FILTER_UNSEEN = QStringLiteral(" AND (qm.data_value = 'U' OR qm.data_value IS NULL)");
// Broader than the "seen" count of getStateTotals: a question with "C" passes this filter and the
// one for correct, but is counted there under correct alone.
const QString FILTER_SEEN = QStringLiteral(" AND qm.data_value IN ('S', 'C', 'I')");
const QString FILTER_CORRECT = QStringLiteral(" AND qm.data_value = 'C'");
// NULL never equals a letter, so questions without a stored state drop out here and under the
// filter for correct.
const QString FILTER_INCORRECT = QStringLiteral(" AND qm.data_value = 'I'");
// The chapters of the set that content.db has; %1 is the chapter-id list. The breakdown's
// counts are a chapter's questions of the type (content.db's spans, held by ContentDB) less
// those with a stored state other than unseen (held by QuestionStateCounts): neither visits
// the questions or the answers each time.
const QString SELECT_CHAPTERS = QStringLiteral("SELECT id FROM chapter WHERE id IN (%1)");
// The tag sits in the join here, so an entry is never lost to a question's other tags.
const QString SELECT_SET = QStringLiteral(
    "SELECT qs.question_id AS question_id, qs.last_update AS last_update, qs.total_seconds AS total_seconds,"
    " qs.answer_id AS answer_id, qm.data_value AS state FROM question_set qs"
    " LEFT OUTER JOIN question_metadata qm ON qm.question_id = qs.question_id AND qm.metadata_id = :tag"
    " WHERE qs.session_id = :session ORDER BY qs.ordinal");
// A new entry starts with no time spent and answer 0, which stands for unanswered.
const QString INSERT_ENTRY = QStringLiteral(
    "INSERT INTO question_set (session_id, question_id, ordinal, last_update, total_seconds, answer_id)"
    " VALUES (:session, :question, :ordinal, :time, 0, 0)");
// Leaves last_update and total_seconds as they are.
const QString UPDATE_ANSWER = QStringLiteral(
    "UPDATE question_set SET answer_id = :answer WHERE session_id = :session AND question_id = :question");
const QString DELETE_SET = QStringLiteral("DELETE FROM question_set WHERE session_id = :session");
// The copy has no index on chapter: the id range of each chapter's questions lets the
// sample read only that range of the key instead of the whole copy. The range holds every
// question of the chapter, so the rows sampled are the same. The ranges come from content.db's
// spans (ContentDB::questionSpans), where the copy would need a full scan and a sort; the copy
// is rebuilt whenever it stops matching content.db, so both hold the same ranges.
const QString SELECT_SAMPLE = QStringLiteral(
    "SELECT question_id FROM question_reference WHERE question_id BETWEEN :first AND :last"
    " AND chapter_id = :chapter AND question_type_id = :type ORDER BY RANDOM() LIMIT :share OFFSET 0");

const QString AT_INITIALIZE = QStringLiteral("QuestionSetData:initialize");
// Errors raised while initializeFinalExam draws carry this location, so look for this text and not
// for the method's name.
const QString AT_DRAW = QStringLiteral("QuestionSetData:initializeQuestionSet");

// The question type of a session, with its content-database id.
struct StudyType {
    // The id goes into the queries, the name into the error texts.
    int typeId;
    QString name;
};

StudyType studyTypeOf(const SessionData& session, const QString& location)
{
    // questionTypeFor throws for an application without a question type, so the identity is not
    // null from here on.
    const QuestionTypeIdentity* identity = QuestionSetData::questionTypeFor(session.appType());
    const QuestionTypeData* type = QuestionTypeSet::it().fetchByIdentity(identity);
    // A content database without the app's type: every query here needs its id.
    if (!type)
        throw AppError(location, AppErrorIdentity::MISSING_QUESTION_TYPE_ENTRY, {identity->name()});
    return {type->typeId(), identity->name()};
}

int stateTagId()
{
    // Goes through the cache of QuestionMetaData, so repeated calls need no query as long as the
    // user database file stays the same.
    return QuestionMetaData::getTagId(MetaDataIdentity::STATE->name());
}

QString idList(const QList<int>& ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

QString chaptersAndType(const QString& ids, const QString& typeName)
{
    // Passing both texts to one arg call fills the places in a single pass; a "%2" inside the
    // first text would not be replaced.
    return QStringLiteral("((%1), %2)").arg(ids, typeName);
}

QString filterClause(const JRVSuiteQuestionStateIdentity* filter)
{
    if (filter == JRVSuiteQuestionStateIdentity::UNSEEN)
        return FILTER_UNSEEN;
    if (filter == JRVSuiteQuestionStateIdentity::SEEN)
        return FILTER_SEEN;
    if (filter == JRVSuiteQuestionStateIdentity::CORRECT)
        return FILTER_CORRECT;
    if (filter == JRVSuiteQuestionStateIdentity::INCORRECT)
        return FILTER_INCORRECT;
    // Null and any state not tested above add no condition, so all questions of the chosen
    // chapters and type stay candidates.
    return QString();
}

QMap<QString, int> emptyTotals()
{
    // Starting with a zero for each of the four states lets callers look up any of them, even when
    // no question is in it.
    QMap<QString, int> totals;
    for (const auto* state : {JRVSuiteQuestionStateIdentity::UNSEEN, JRVSuiteQuestionStateIdentity::SEEN,
                              JRVSuiteQuestionStateIdentity::CORRECT, JRVSuiteQuestionStateIdentity::INCORRECT})
        totals.insert(state->name(), 0);
    return totals;
}

// Inserts one row of a set being built; the caller holds the transaction.
void insertEntry(UserDB& db, SqlStatement& insert, int sessionId, int questionId, int ordinal, qint64 time,
                 const QString& location)
{
    // All four values are bound each time, so the caller can reuse one statement for the whole
    // set.
    insert.bind(":session", sessionId).bind(":question", questionId).bind(":ordinal", ordinal).bind(":time", time);
    const auto result = db.commonPreparedQuery(insert);
    if (!result || result->changes != 1)
        throw UserDB::it().failure(location, AppErrorIdentity::FAILED_DATABASE_INSERT,
                                   {QuestionSetData::dataName(), QString::number(questionId)});
}
}

QuestionSetData::QuestionSetData(const void* key, int sessionId, QList<QuestionInfo> question)
    : _sessionId(sessionId), _question(std::move(question))
{
    requireFactoryLock(key, &lock, "QuestionSetData");
    // Maps a question id to its index in the list: questions 12, 5 and 9 give 12 to 0, 5 to 1 and
    // 9 to 2. Should an id occur twice, the later index replaces the earlier one.
    _position.reserve(_question.size());
    for (qsizetype i = 0; i < _question.size(); ++i)
        _position.insert(_question.at(i).questionId(), i);
}

const QString& QuestionSetData::dataName()
{
    static const QString name = Resource::it().getString(QStringLiteral("data.questionSet"));
    return name;
}

const QuestionTypeIdentity* QuestionSetData::questionTypeFor(const JRVSuiteApplicationIdentity* app)
{
    if (app && app->questionType())
        return app->questionType();
    const QString literal = app ? app->name() : QString();
    // A std::runtime_error and not an AppError, so it carries no error identity. A null
    // application reaches this point too, with an empty name in the text.
    throw std::runtime_error(
        QStringLiteral("Invalid application type (%1) in QuestionSetData:initialize.").arg(literal).toStdString());
}

QuestionSetData QuestionSetData::initialize(const ChapterSetData& chapterSet,
                                            const JRVSuiteQuestionStateIdentity* filter, bool random)
{
    // The session must already be stored, since its application decides the question type.
    const int sessionId = chapterSet.sessionId();
    const StudyType type = studyTypeOf(SessionData::fetch(sessionId), AT_INITIALIZE);
    const int tag = stateTagId();
    const QString ids = idList(chapterSet.chapter());

    UserDB& db = UserDB::it();
    // The chapter list and the filter clause are spliced in as text, the type and tag ids are
    // bound.
    const auto result = db.commonPreparedQuery(
        SqlStatement(SELECT_CANDIDATES.arg(ids, filterClause(filter)), {{":type", type.typeId}, {":tag", tag}}));
    // No candidate is an error. It is raised before the transaction opens, so nothing has been
    // written by then.
    if (!result || !result->hasRows())
        throw UserDB::it().failure(AT_INITIALIZE, AppErrorIdentity::MISSING_DATABASE_RECORD,
                                   {dataName(), chaptersAndType(ids, type.name)});
    QList<int> left;
    left.reserve(result->rowCount());
    for (const SqlRow& row : result->rows)
        left.append(row.toInt("question_id"));

    // One time for the whole set, so the rows and the entries in memory agree on it.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QList<QuestionInfo> entries;
    entries.reserve(left.size());
    // Covers all inserts: if one fails, no part of the set remains.
    Transaction transaction(db);
    SqlStatement insert(INSERT_ENTRY);
    // takeAt removes what it returns, so the list shrinks until the loop ends and no candidate is
    // used twice. From 4, 8, 15 the picks 1, 0, 0 give the order 8, 4, 15. Without random the
    // first is taken each time, which keeps the ascending ids of the query.
    while (!left.isEmpty()) {
        // Every order equally likely: a uniform pick among the candidates still left.
        const int questionId = left.takeAt(random ? RandomSource::index(int(left.size())) : 0);
        // The size before the append is the next free ordinal: 0 for the first question, then 1,
        // and so on.
        insertEntry(db, insert, sessionId, questionId, int(entries.size()), now, AT_INITIALIZE);
        entries.append(QuestionInfo(questionId, now));
    }
    transaction.commit();
    return QuestionSetData(&lock, sessionId, std::move(entries));
}

QuestionSetData QuestionSetData::initializeFinalExam(const ChapterSetData& chapterSet, int limit)
{
    // A limit of zero or less would leave each chapter without a share.
    if (limit <= 0)
        throw std::runtime_error("Invalid limit in initializeFinalExam");
    const int sessionId = chapterSet.sessionId();
    const SessionData session = SessionData::fetch(sessionId);
    const auto chapters = ChapterData::fetchAll(session.appType());

    // Cumulative cut-offs in chapter-set order; the walk below must take the same order.
    struct CutOff {
        int chapterId;
        double cutOff;
    };
    // Holds running sums of limit times questions, divided by the total only in the walk below.
    // With a limit of 10 and chapters of 30, 50 and 20 questions the sums are 300, 800 and 1000;
    // divided by 100 they become 3, 8 and 10, which gives shares of 3, 5 and 2.
    std::vector<CutOff> cutOffs;
    double running = 0.0;
    int totalQuestions = 0;
    for (int chapterId : chapterSet.chapter()) {
        const auto found = std::find_if(chapters.begin(), chapters.end(),
                                        [chapterId](const auto& chapter) { return chapter.chapterId() == chapterId; });
        // A chosen chapter that is not among the application's chapters adds nothing to the sums
        // or the total, so the limit is spread over the others.
        if (found == chapters.end())
            continue;
        // The product is formed in double, so a large limit times a large chapter cannot overflow
        // an int.
        running += double(limit) * found->totalQuestions();
        cutOffs.push_back({chapterId, running});
        totalQuestions += found->totalQuestions();
    }

    const StudyType type = studyTypeOf(session, AT_DRAW);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    UserDB& db = UserDB::it();
    QList<QuestionInfo> entries;
    // Opened before the first draw, because a later chapter may still fail; the entries of earlier
    // chapters are then undone with it.
    Transaction transaction(db);
    QHash<int, QPair<int, int>> ranges;
    // Without spans the ranges stay empty, and the first chapter with a share to draw ends in the
    // error below.
    if (const QuestionSpans* spans = cutOffs.empty() ? nullptr : ContentDB::it().questionSpans(type.typeId))
        for (const CutOff& cut : cutOffs)
            if (const QuestionSpans::Span* span = spans->find(cut.chapterId))
                ranges.insert(cut.chapterId, {span->firstId, span->lastId});
    SqlStatement insert(INSERT_ENTRY);
    // The rounded cut-off of the last chapter that drew questions; the next share is counted from
    // here.
    double lastAccepted = 0.0;
    // When none of the chosen chapters was found the loop does not run, and the result is an empty
    // set without rows.
    for (const CutOff& cut : cutOffs) {
        // The last cut-off is limit * total / total: the limit exactly, never rounded.
        double c = cut.cutOff / totalQuestions;
        // Round up with probability equal to the fraction, so the shares add up to the limit.
        const double fraction = c - std::floor(c);
        // Take a limit of 10 and chapters of 25, 25 and 50 questions, so cut-offs of 2.5, 5 and
        // 10. With r = 0.3 the first becomes 3 and the shares are 3, 2 and 5; with r = 0.7 it
        // becomes 2 and they are 2, 3 and 5. Both add up to 10.
        const double r = RandomSource::next();
        c = fraction > r ? std::ceil(c) : std::floor(c);
        // Both numbers are whole by now; lround only turns the difference into an integer.
        const int share = int(std::lround(c - lastAccepted));
        // The share can be negative: a cut-off of 2.5 rounded up to 3, followed by 2.7 rounded
        // down to 2, gives -1. Skipping the chapter keeps lastAccepted at 3, so the questions
        // already drawn are not handed out a second time.
        if (share <= 0)
            continue;

        const auto range = ranges.constFind(cut.chapterId);
        // A chapter without a known range gets no query; the empty optional leads to the same
        // error as a sample without rows.
        const auto sample = range == ranges.constEnd()
                                ? std::nullopt
                                : db.commonPreparedQuery(SqlStatement(SELECT_SAMPLE, {{":first", range->first},
                                                                                      {":last", range->second},
                                                                                      {":chapter", cut.chapterId},
                                                                                      {":type", type.typeId},
                                                                                      {":share", share}}));
        // Only an empty sample is an error. A chapter with fewer questions than its share gives
        // what it has, and the set ends up smaller than the limit.
        if (!sample || !sample->hasRows())
            throw UserDB::it().failure(AT_DRAW, AppErrorIdentity::MISSING_DATABASE_RECORD,
                                       {dataName(), chaptersAndType(QString::number(cut.chapterId), type.name)});
        std::vector<int> drawn;
        drawn.reserve(sample->rows.size());
        for (const SqlRow& row : sample->rows)
            drawn.push_back(row.toInt("question_id"));
        // Chance decides which questions are drawn, not their order: within a chapter they stand
        // by ascending id, and the chapters follow the order of the chapter set.
        std::sort(drawn.begin(), drawn.end());
        for (int questionId : drawn) {
            // Ordinals run on across chapters, because entries collects the whole exam.
            insertEntry(db, insert, sessionId, questionId, int(entries.size()), now, AT_DRAW);
            entries.append(QuestionInfo(questionId, now));
        }
        // A chapter short of its share is not made up by the chapters after it.
        lastAccepted = c;
    }
    // The object is made only after the commit, so a set that is returned is also stored.
    transaction.commit();
    return QuestionSetData(&lock, sessionId, std::move(entries));
}

QuestionSetData QuestionSetData::fetch(int sessionId)
{
    const int tag = stateTagId();
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(SELECT_SET, {{":session", sessionId}, {":tag", tag}}));
    // A session without entries is no error here and gives an empty set.
    if (!result)
        throw UserDB::it().failure(QStringLiteral("QuestionSetData:fetch"), AppErrorIdentity::MISSING_DATABASE_RECORD,
                                   {dataName(), QString::number(sessionId)});
    QList<QuestionInfo> entries;
    entries.reserve(result->rowCount());
    for (const SqlRow& row : result->rows) {
        // A question answered correctly in an earlier session still loads as unseen while this
        // session's answer is 0. Once answered here, it shows the question's latest stored state,
        // which another session may have written since.
        const int answerId = row.toInt("answer_id");
        // Only what this session answered counts; other sessions' results stay out of its totals.
        const JRVSuiteQuestionStateIdentity* state = answerId == 0
                                                         ? JRVSuiteQuestionStateIdentity::UNSEEN
                                                         : QuestionStateCounts::storedState(row.value("state"));
        entries.append(QuestionInfo(row.toInt("question_id"), row.toInt64("last_update"), state,
                                    row.toInt("total_seconds"), answerId));
    }
    return QuestionSetData(&lock, sessionId, std::move(entries));
}

QMap<QString, int> QuestionSetData::getStateTotals(const ChapterSetData& chapterSet)
{
    const StudyType type = studyTypeOf(SessionData::fetch(chapterSet.sessionId()),
                                       QStringLiteral("QuestionSetData:getStateTotals"));
    const QString ids = idList(chapterSet.chapter());
    // One builder for the three places that give up; the error is made only when one of them calls
    // it.
    const auto missing = [&] {
        return UserDB::it().failure(QStringLiteral("QuestionSetData:getStateTotals"),
                                    AppErrorIdentity::MISSING_DATABASE_RECORD,
                                    {dataName(), chaptersAndType(ids, type.name)});
    };
    // Checked first, as an empty list would leave the IN clause below without ids.
    if (chapterSet.chapter().isEmpty())
        throw missing();
    ContentDB& content = ContentDB::it();
    const QuestionSpans* spans = content.questionSpans(type.typeId);
    // Without spans the chapters are not queried. The loop then has nothing to visit, and the
    // check after it raises the error.
    const auto chapters = spans ? content.commonPlainQuery(SELECT_CHAPTERS.arg(ids)) : std::nullopt;
    QMap<QString, int> totals = emptyTotals();
    bool counted = false;
    // Walks the rows of the chapter table and not the caller's list, so an id chosen twice is
    // counted once and an id the content does not have is passed over.
    for (const SqlRow& chapter : chapters ? chapters->rows : std::vector<SqlRow>()) {
        const int chapterId = chapter.toInt("id");
        const QuestionSpans::Span* span = spans->find(chapterId);
        // A chapter without questions of this type does not count as found.
        if (!span || span->total <= 0)
            continue;
        // Passes on the chapter's range of question ids, which comes from the same span as the
        // total used below.
        const auto answered = QuestionStateCounts::it().answered(type.typeId, chapterId, span->firstId, span->lastId);
        if (!answered)
            throw missing();
        // No row and "U" (or a letter this build does not know) both count as unseen.
        totals[JRVSuiteQuestionStateIdentity::SEEN->name()] += answered->seen;
        totals[JRVSuiteQuestionStateIdentity::CORRECT->name()] += answered->correct;
        totals[JRVSuiteQuestionStateIdentity::INCORRECT->name()] += answered->incorrect;
        // Unseen is what remains: of 40 questions with 5 seen, 12 correct and 3 incorrect, 20 are
        // unseen.
        totals[JRVSuiteQuestionStateIdentity::UNSEEN->name()] += span->total - answered->seen - answered->correct
                                                                 - answered->incorrect;
        counted = true;
    }
    // Tells "no chapter has questions of this type" apart from real totals, which would otherwise
    // look like four zeros.
    if (!counted)
        throw missing();
    return totals;
}

QMap<QString, int> QuestionSetData::sessionStateTotals() const
{
    // Counts the entries in memory and asks no database, so it covers this session's own
    // questions, where getStateTotals covers whole chapters.
    QMap<QString, int> totals = emptyTotals();
    for (const QuestionInfo& entry : _question) {
        const auto found = totals.find(entry.state()->name());
        // A state outside the four prepared ones is left out instead of adding a new key.
        if (found != totals.end())
            ++found.value();
    }
    return totals;
}

const JRVSuiteQuestionStateIdentity* QuestionSetData::answerQuestion(int questionId, int answer)
{
    const auto position = _position.constFind(questionId);
    // Null tells the caller that the question is not part of this set; nothing is written in that
    // case.
    if (position == _position.constEnd())
        return nullptr;

    UserDB& db = UserDB::it();
    // The answer and the question's state are stored together or not at all.
    Transaction transaction(db);
    const auto result = db.commonPreparedQuery(
        SqlStatement(UPDATE_ANSWER, {{":answer", answer}, {":session", _sessionId}, {":question", questionId}}));
    // No row changed means that the stored set no longer has this entry, for example after remove.
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("QuestionSetData:answerQuestion"),
                                   AppErrorIdentity::FAILED_DATABASE_UPDATE, {dataName(), QString::number(questionId)});

    const JRVSuiteQuestionStateIdentity* state = JRVSuiteQuestionStateIdentity::UNSEEN;
    // Answer 0 takes an answer back: the state stays unseen, and that is also stored as the
    // question's latest state.
    if (answer != 0) {
        // A positive answer to a question without a solution (flash card, note) is correct.
        const int solutionId = QuestionData::fetchById(questionId).solutionId();
        // With solution 7, answer 7 is correct while 8 and -1 are incorrect. With solution 0,
        // answer 5 is correct and -1, the bad pile, is incorrect.
        state = answer == solutionId || (answer > 0 && solutionId == 0) ? JRVSuiteQuestionStateIdentity::CORRECT
                                                                        : JRVSuiteQuestionStateIdentity::INCORRECT;
    }
    // Fetched and written in one go, because setValue chooses between update and insert by what
    // this fetch has read. A failure throws and takes the stored answer back with it.
    QuestionMetaData::fetch(questionId).setValue(MetaDataIdentity::STATE->name(), state->name());
    transaction.commit();

    // Memory follows only after the commit, so a failed write leaves the entry as it was. The
    // position found at the start still holds, as nothing here changes the map.
    QuestionInfo& entry = _question[position.value()];
    entry.setState(state);
    entry.setAnswerId(answer);
    return state;
}

int QuestionSetData::getSelectedAnswer(int questionId) const
{
    const auto position = _position.constFind(questionId);
    // Gives 0 both for a question outside the set and for one not yet answered, so callers cannot
    // tell the two apart by it.
    return position == _position.constEnd() ? 0 : _question.at(position.value()).answerId();
}

void QuestionSetData::resetAllStates()
{
    // Changes memory only. The stored states stay, and so do the chosen answers, which
    // getSelectedAnswer keeps returning.
    for (QuestionInfo& entry : _question)
        entry.setState(JRVSuiteQuestionStateIdentity::UNSEEN);
}

void QuestionSetData::archive()
{
    // Archiving deletes the stored set; no copy of its entries is made.
    remove();
}

void QuestionSetData::remove()
{
    // Deletes the session's entries but not the questions' latest states, which other sessions
    // use. The entries in memory stay as well.
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(DELETE_SET, {{":session", _sessionId}}));
    // A set without rows is an error, so a second call for the same session throws.
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("QuestionSetData:remove"), AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), QString::number(_sessionId)});
}
