/*
 * Follows the question set of a study session through its life: built, answered, restored and
 * archived. A new session gets a chapter set, from which initialize() picks the questions and
 * writes them to question_set in order. answerQuestion() then stores the answer in that table and
 * the resulting state in question_metadata. Two kinds of state are kept apart throughout: those of
 * the current session, which start as unseen, and the stored ones, which outlast sessions and feed
 * the filters. Most checks therefore look at memory and at both tables.
 */
#include "StudyFixture.h"

#include "AppErrorIdentity.h"
#include "IdentityAliases.h"
#include "ScriptedRandom.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/ChapterSetData.h"
#include "suite/model/user/QuestionMetaData.h"
#include "suite/model/user/QuestionSetData.h"
#include "suite/model/user/SessionData.h"
#include "suite/model/user/UserDB.h"

namespace {
using Totals = QMap<QString, int>;

// Arguments go in the order unseen, seen, correct, incorrect. All four keys are present even at
// zero, so a result that left out an empty state would not compare equal.
Totals totals(int u, int s, int c, int i)
{
    return {{"U", u}, {"S", s}, {"C", c}, {"I", i}};
}

// Keeps the order of the set, so the checks cover the sequence as well as the choice of questions.
QList<int> ids(const QuestionSetData& set)
{
    QList<int> out;
    for (const QuestionInfo& entry : set.question())
        out.append(entry.questionId());
    return out;
}

QStringList states(const QuestionSetData& set)
{
    QStringList out;
    for (const QuestionInfo& entry : set.question())
        out.append(entry.state()->name());
    return out;
}

struct QuestionSetDataTest : StudyFixture {
    void SetUp() override { openStandard(); }

    // A new session of the app with its chapter set.
    ChapterSetData chapters(const JRVSuiteApplicationIdentity* app, const QList<int>& chapterIds)
    {
        // Every call starts another session, so sets built one after the other in a test do not
        // share rows.
        return ChapterSetData::establish(newSession(app), chapterIds);
    }
    // The stored rows of a session as "question:ordinal:answer", by ordinal.
    QStringList rows(int sessionId)
    {
        QStringList out;
        // "504:0:0" reads as question 504 in first place with no answer yet. In SQL a NULL in any
        // part makes the whole text NULL, so a missing value would show as an empty string.
        for (const QVariant& v : userColumn("SELECT question_id || ':' || ordinal || ':' || answer_id FROM question_set"
                                            " WHERE session_id = :s ORDER BY ordinal",
                                            {{":s", sessionId}}))
            out.append(v.toString());
        return out;
    }
    // Gives an invalid QVariant when the question has no row, which tests use to tell "nothing
    // stored" from a stored "U".
    QVariant storedState(int questionId)
    {
        return userColumn("SELECT data_value FROM question_metadata WHERE question_id = :q", {{":q", questionId}})
            .value(0);
    }
    // States of the MC questions of chapters 2 and 5 (502 has none).
    void storeMixedStates()
    {
        storeState(201, "U");
        storeState(202, "S");
        storeState(203, "C");
        storeState(501, "I");
        storeState(503, "C");
        storeState(504, "I");
        storeState(251, "C");  // a flash card: never counted for multiple choice
    }
};
}

TEST_F(QuestionSetDataTest, InOrderTakesAscendingQuestionIdsWhateverTheChapterOrder)
{
    storeMixedStates();
    // Chapter 5 is named first on purpose: a set that followed the chapter list would begin with
    // 501, not 201.
    const ChapterSetData chapterSet = chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {5, 2});
    // The script is empty because building in order should need no random number.
    ScriptedRandom noDraws({});
    const QuestionSetData set = QuestionSetData::initialize(chapterSet, Q::ALL);

    EXPECT_EQ(set.sessionId(), chapterSet.sessionId());
    EXPECT_EQ(ids(set), (QList<int>{201, 202, 203, 501, 502, 503, 504}));
    EXPECT_EQ(rows(set.sessionId()),
              (QStringList{"201:0:0", "202:1:0", "203:2:0", "501:3:0", "502:4:0", "503:5:0", "504:6:0"}));
    // One timestamp for the whole set, no seconds, and every entry unseen in memory.
    const qint64 built = set.question().first().lastUpdate();
    // DISTINCT yields a single element only if all rows share one timestamp, and it must equal the
    // one held in memory.
    EXPECT_EQ(userColumn("SELECT DISTINCT last_update FROM question_set"), QList<QVariant>{built});
    EXPECT_EQ(userCount("SELECT COUNT(*) FROM question_set WHERE total_seconds <> 0"), 0);
    EXPECT_EQ(set.sessionStateTotals(), totals(7, 0, 0, 0));
    for (const QuestionInfo& entry : set.question()) {
        EXPECT_EQ(entry.lastUpdate(), built);
        EXPECT_EQ(entry.totalSeconds(), 0);
        EXPECT_EQ(entry.answerId(), 0);
    }
}

TEST_F(QuestionSetDataTest, ShuffledTakesTheScriptedPicksAndFetchKeepsThem)
{
    const ChapterSetData chapterSet = chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {5, 2});
    // Picks among 7, 6, 5, 4, 3, 2, 1 candidates left.
    ScriptedRandom random({0.99, 0.0, 0.5, 0.99, 0.0, 0.6, 0.0});
    // Each pick is the value times the number of candidates left, rounded down. 0.99 * 7 = 6.93
    // takes index 6, question 504; 0.0 takes 201; 0.5 * 5 = 2.5 takes index 2 of 202, 203, 501,
    // 502, 503, which is 501. The others keep their order when one is taken out.
    const QuestionSetData set = QuestionSetData::initialize(chapterSet, Q::ALL, true);
    // One draw per question, including the last one, where a single candidate remains.
    EXPECT_EQ(random.used(), 7);
    const QList<int> expected{504, 201, 501, 503, 202, 502, 203};
    EXPECT_EQ(ids(set), expected);
    EXPECT_EQ(rows(set.sessionId()),
              (QStringList{"504:0:0", "201:1:0", "501:2:0", "503:3:0", "202:4:0", "502:5:0", "203:6:0"}));
    // The order comes back from the stored ordinals, so no further draws are needed.
    EXPECT_EQ(ids(QuestionSetData::fetch(set.sessionId())), expected);
}

TEST_F(QuestionSetDataTest, EachFilterKeepsItsStoredStates)
{
    storeMixedStates();
    struct Case {
        const Q* filter;
        QList<int> expected;
    };
    // UNSEEN takes 201, stored as "U", and 502, which has no row. SEEN is wider than the letter
    // "S": it takes everything that is not unseen, so correct and incorrect questions belong to it
    // too.
    const QList<Case> cases = {
        {Q::UNSEEN, {201, 502}},    {Q::SEEN, {202, 203, 501, 503, 504}},          {Q::CORRECT, {203, 503}},
        {Q::INCORRECT, {501, 504}}, {Q::ALL, {201, 202, 203, 501, 502, 503, 504}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter->name().toStdString());
        const QuestionSetData set = QuestionSetData::initialize(
            chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {2, 5}), c.filter);
        EXPECT_EQ(ids(set), c.expected);
        // A new set counts this session only: all unseen, whatever is stored.
        EXPECT_EQ(set.sessionStateTotals(), totals(int(c.expected.size()), 0, 0, 0));
    }
}

TEST_F(QuestionSetDataTest, StateTotalsCountEveryCandidateByStoredState)
{
    storeMixedStates();
    // Seven candidates: 201 and 502 are unseen, 202 is seen, 203 and 503 are correct, 501 and 504
    // are incorrect, which gives 2, 1, 2, 2.
    const ChapterSetData chapterSet = chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {5, 2});
    // "S" counts only what is stored as seen; no row and "U" both count as unseen.
    EXPECT_EQ(QuestionSetData::getStateTotals(chapterSet), totals(2, 1, 2, 2));
    // An unknown letter counts as unseen. Question 502 was unseen before for want of a row, so the
    // totals stay the same and still add up to 7.
    storeState(502, "X");
    EXPECT_EQ(QuestionSetData::getStateTotals(chapterSet), totals(2, 1, 2, 2));
    // The session's app decides the question type. The same chapters hold three flash cards, of
    // which only 251 has a stored state.
    EXPECT_EQ(QuestionSetData::getStateTotals(chapters(JRVSuiteApplicationIdentity::JRV_BRESK, {2, 5})),
              totals(2, 0, 1, 0));
}

TEST_F(QuestionSetDataTest, AnsweringStoresTheAnswerAndTheStateTogether)
{
    struct Case {
        const JRVSuiteApplicationIdentity* app;
        int question;
        int answer;
        const Q* expected;
    };
    // The cases run in this order on shared sets, so a later one may replace an earlier answer, as
    // with 201 and 252. Answer 0 means unanswered and -1 is judged incorrect. Other ids are
    // compared with the solution for multiple choice, and a question without a solution row counts
    // as correct.
    const QList<Case> cases = {
        {JRVSuiteApplicationIdentity::JRV_OSKET, 201, 0, Q::UNSEEN},
        {JRVSuiteApplicationIdentity::JRV_OSKET, 201, 2011, Q::CORRECT},    // the solution
        {JRVSuiteApplicationIdentity::JRV_OSKET, 202, 2022, Q::INCORRECT},  // another answer
        {JRVSuiteApplicationIdentity::JRV_OSKET, 203, -1, Q::INCORRECT},
        {JRVSuiteApplicationIdentity::JRV_OSKET, 704, 7040, Q::CORRECT},  // no solution row
        {JRVSuiteApplicationIdentity::JRV_BRESK, 251, 2510, Q::CORRECT},  // good pile; its solution row is ignored
        {JRVSuiteApplicationIdentity::JRV_BRESK, 252, -1, Q::INCORRECT},  // bad pile
        {JRVSuiteApplicationIdentity::JRV_BRESK, 252, 0, Q::UNSEEN},      // back to the card before
        {JRVSuiteApplicationIdentity::JRV_NALVE, 271, 2710, Q::CORRECT},
    };
    // The map holds plain pointers, while the vector below owns the sets. Holding them by
    // unique_ptr keeps the addresses valid when the vector grows.
    QHash<const JRVSuiteApplicationIdentity*, QuestionSetData*> sets;
    std::vector<std::unique_ptr<QuestionSetData>> owned;
    for (const auto* app : {JRVSuiteApplicationIdentity::JRV_OSKET, JRVSuiteApplicationIdentity::JRV_BRESK,
                            JRVSuiteApplicationIdentity::JRV_NALVE}) {
        owned.push_back(std::make_unique<QuestionSetData>(QuestionSetData::initialize(chapters(app, {2, 7}), Q::ALL)));
        sets.insert(app, owned.back().get());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 answer %2").arg(c.question).arg(c.answer).toStdString());
        QuestionSetData& set = *sets.value(c.app);
        EXPECT_EQ(set.answerQuestion(c.question, c.answer), c.expected);
        EXPECT_EQ(set.getSelectedAnswer(c.question), c.answer);
        // Holds for unseen as well: going back to answer 0 stores "U" and does not delete the row.
        EXPECT_EQ(storedState(c.question).toString(), c.expected->name());
        EXPECT_EQ(userColumn("SELECT answer_id FROM question_set WHERE session_id = :s AND question_id = :q",
                             {{":s", set.sessionId()}, {":q", c.question}}),
                  QList<QVariant>{c.answer});
    }
    // One state row per question, however often it was answered.
    EXPECT_EQ(userCount("SELECT COUNT(*) FROM question_metadata WHERE question_id = 252"), 1);
    // In memory: 201 C, 202 I, 203 I, 704 C, the other six MC entries unseen.
    const QuestionSetData& mc = *sets.value(JRVSuiteApplicationIdentity::JRV_OSKET);
    EXPECT_EQ(mc.sessionStateTotals(), totals(6, 0, 2, 2));
    // Card 251 is correct. Card 252 was answered -1 and then 0, so it counts as unseen again.
    EXPECT_EQ(sets.value(JRVSuiteApplicationIdentity::JRV_BRESK)->sessionStateTotals(), totals(1, 0, 1, 0));

    // A question outside the set: none, nothing written.
    EXPECT_EQ(mc.getSelectedAnswer(551), 0);
    // An unknown question is reported by a null state, not by an exception, so callers have to
    // check the result.
    EXPECT_EQ(sets.value(JRVSuiteApplicationIdentity::JRV_OSKET)->answerQuestion(551, 5510), nullptr);
    EXPECT_FALSE(storedState(551).isValid());
}

TEST_F(QuestionSetDataTest, ResetAllStatesChangesMemoryOnly)
{
    QuestionSetData set = QuestionSetData::initialize(chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {2}), Q::ALL);
    set.answerQuestion(201, 2011);
    set.answerQuestion(202, 2020);
    // Sets the state of each entry back to unseen but keeps the chosen answers. The stored states
    // stay too, so filters of later sets still see C and I.
    set.resetAllStates();
    EXPECT_EQ(states(set), (QStringList{"U", "U", "U"}));
    EXPECT_EQ(set.getSelectedAnswer(201), 2011);
    EXPECT_EQ(storedState(201).toString(), "C");
    EXPECT_EQ(storedState(202).toString(), "I");
}

TEST_F(QuestionSetDataTest, RestoreAfterReopeningTakesStatesOfThisSessionsAnswersOnly)
{
    const ChapterSetData chapterSet = chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {5, 2});
    // The lambda ends the life of the scripted numbers as soon as the set is built. The picks are
    // those of the shuffle test, giving 504, 201, 501, 503, 202, 502, 203.
    QuestionSetData built = [&] {
        ScriptedRandom random({0.99, 0.0, 0.5, 0.99, 0.0, 0.6, 0.0});
        return QuestionSetData::initialize(chapterSet, Q::ALL, true);
    }();
    built.answerQuestion(504, 5041);  // C
    built.answerQuestion(201, 2012);  // I
    built.answerQuestion(202, 2021);  // C, then an unknown letter stored over it
    storeState(202, "X");
    storeState(501, "C");  // an earlier session's result; not answered in this one

    // Closing and reopening makes sure that what fetch() returns was really stored.
    UserDB::it().close();
    UserDB::it().open(SKU, APP);
    const QuestionSetData restored = QuestionSetData::fetch(chapterSet.sessionId());

    EXPECT_EQ(ids(restored), ids(built));
    // In set order, 504 is C and 201 is I. 501 is U although "C" is stored for it, because this
    // session has no answer for it. 202 was answered, but its stored letter is unknown, so it
    // falls back to U.
    EXPECT_EQ(states(restored), (QStringList{"C", "I", "U", "U", "U", "U", "U"}));
    QList<int> answers;
    for (const QuestionInfo& entry : restored.question()) {
        answers.append(entry.answerId());
        EXPECT_EQ(entry.lastUpdate(), built.question().first().lastUpdate());
        EXPECT_EQ(entry.totalSeconds(), 0);
    }
    // 202 keeps its answer 2021 in fifth place even though its state could not be restored.
    EXPECT_EQ(answers, (QList<int>{5041, 2012, 0, 0, 2021, 0, 0}));
    EXPECT_EQ(restored.sessionStateTotals(), totals(5, 0, 1, 1));

    // A session without rows gives an empty set. An error is raised only when the query itself
    // fails, as the last test shows.
    EXPECT_TRUE(QuestionSetData::fetch(chapterSet.sessionId() + 100).question().isEmpty());
}

TEST_F(QuestionSetDataTest, ArchiveDeletesTheRowsAndKeepsStatesAndMemory)
{
    QuestionSetData set = QuestionSetData::initialize(chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {2}), Q::ALL);
    // A second session serves as a control: its four rows of chapter 5 must survive the archiving
    // of the first.
    const QuestionSetData other = QuestionSetData::initialize(chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {5}),
                                                              Q::ALL);
    set.answerQuestion(201, 2011);
    set.archive();
    EXPECT_TRUE(rows(set.sessionId()).isEmpty());
    EXPECT_EQ(rows(other.sessionId()).size(), 4);
    // Archiving writes nothing to question_history; it deletes the session's rows.
    EXPECT_EQ(userCount("SELECT COUNT(*) FROM question_history"), 0);
    EXPECT_EQ(storedState(201).toString(), "C");
    EXPECT_EQ(ids(set), (QList<int>{201, 202, 203}));
    // The second call finds no rows left to delete, which is an error. Its context names remove,
    // the step of archive() that failed.
    expectAppError([&] { set.archive(); }, "QuestionSetData:remove", AppErrorIdentity::FAILED_DATABASE_DELETE,
                   {QuestionSetData::dataName(), QString::number(set.sessionId())});
}

TEST_F(QuestionSetDataTest, BuildingFailureRows)
{
    const QString name = QuestionSetData::dataName();
    // No candidate passes the filter; an empty chapter set; chapters without the type.
    const ChapterSetData correct = chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {7});
    // Chapter 7 does have multiple-choice questions, but none is stored as correct. An empty
    // selection is an error, not an empty set.
    expectAppError([&] { QuestionSetData::initialize(correct, Q::CORRECT); }, "QuestionSetData:initialize",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {name, "((7), Multiple-Choice)"});
    const ChapterSetData empty = chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {});
    expectAppError([&] { QuestionSetData::initialize(empty, Q::ALL); }, "QuestionSetData:initialize",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {name, "((), Multiple-Choice)"});
    // The chapters appear in the message in the order given, "(9,7)", unsorted.
    const ChapterSetData notes = chapters(JRVSuiteApplicationIdentity::JRV_BRESK, {9, 7});
    expectAppError([&] { QuestionSetData::initialize(notes, Q::ALL); }, "QuestionSetData:initialize",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {name, "((9,7), Single-Answer)"});
    expectAppError([&] { QuestionSetData::getStateTotals(notes); }, "QuestionSetData:getStateTotals",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {name, "((9,7), Single-Answer)"});
    EXPECT_EQ(userCount("SELECT COUNT(*) FROM question_set"), 0);

    // An insert that fails half-way rolls the whole set back.
    const ChapterSetData taken = chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {2});
    // Takes the place of question 202 in the session beforehand. The build gets 201 in, fails at
    // 202 and must take 201 out again, so this row with ordinal 9 is all that remains.
    userSql("INSERT INTO question_set (session_id, question_id, ordinal, answer_id) VALUES (:s, 202, 9, 0)",
            {{":s", taken.sessionId()}});
    expectAppError([&] { QuestionSetData::initialize(taken, Q::ALL); }, "QuestionSetData:initialize",
                   AppErrorIdentity::FAILED_DATABASE_INSERT, {name, "202"});
    EXPECT_EQ(rows(taken.sessionId()), QStringList{"202:9:0"});

    // The suite studies no question type.
    const ChapterSetData suite = chapters(JRVSuiteApplicationIdentity::JRV_SUITE, {2});
    // An app without a question type of its own is refused by both calls with a plain message, not
    // with an AppErrorIdentity.
    const QString message = "Invalid application type (jrvsuite) in QuestionSetData:initialize.";
    expectPlainError([&] { QuestionSetData::initialize(suite, Q::ALL); }, message);
    expectPlainError([&] { QuestionSetData::getStateTotals(suite); }, message);

    // A chapter set of a session that does not exist.
    const ChapterSetData orphan = ChapterSetData::establish(999, {2});
    // establish() accepted the unknown session 999. The mistake surfaces here, when initialize()
    // looks the session up, hence the SessionData context.
    expectAppError([&] { QuestionSetData::initialize(orphan, Q::ALL); }, "SessionData:fetch",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {SessionData::dataName(), "999"});
}

TEST_F(QuestionSetDataTest, AnsweringFailureRowsLeaveAnswerAndStateAsTheyWere)
{
    const QString name = QuestionSetData::dataName();
    QuestionSetData set = QuestionSetData::initialize(chapters(JRVSuiteApplicationIdentity::JRV_OSKET, {2}), Q::ALL);
    // Checks that a failed call left no trace in any of the places an answer touches: answer and
    // state in memory, the question_set row and the stored state. The query needs no session
    // condition, as this test builds a single set.
    auto unchanged = [&](int question) {
        EXPECT_EQ(set.getSelectedAnswer(question), 0);
        for (const QuestionInfo& entry : set.question()) {
            if (entry.questionId() == question) {
                EXPECT_EQ(entry.state(), Q::UNSEEN);
            }
        }
        EXPECT_EQ(userColumn("SELECT answer_id FROM question_set WHERE question_id = :q", {{":q", question}}),
                  QList<QVariant>{0});
        EXPECT_FALSE(storedState(question).isValid());
    };

    // The state cannot be stored (no "State" tag row any more): the answer is not kept either.
    userSql("DELETE FROM metadata");
    // 2011 is the solution of 201, so the state that fails to be stored is C. The answer must be
    // undone with it, since answer and state belong to one transaction.
    expectAppError([&] { set.answerQuestion(201, 2011); }, "QuestionMetaData:setValue",
                   AppErrorIdentity::FAILED_DATABASE_INSERT, {QuestionMetaData::dataName(), "(201, State=C)"});
    unchanged(201);

    // The question cannot be judged (content closed).
    ContentDB::it().close();
    // Judging a non-zero answer needs the question from the content database, so the error comes
    // from QuestionData.
    expectAppError([&] { set.answerQuestion(202, 2021); }, "QuestionData:fetchById",
                   AppErrorIdentity::MISSING_QUESTION_ENTRY, {"ID: 202"});
    unchanged(202);

    // The row is gone.
    set.remove();
    // The content is still closed, but answer 0 needs no judging, so the missing question_set row
    // is what makes the call fail.
    expectAppError([&] { set.answerQuestion(203, 0); }, "QuestionSetData:answerQuestion",
                   AppErrorIdentity::FAILED_DATABASE_UPDATE, {name, "203"});
    EXPECT_EQ(set.getSelectedAnswer(203), 0);
}

TEST_F(QuestionSetDataTest, FetchFailsWhenItsQueryCannotRun)
{
    // Loads the tag id while the database is open. Otherwise the error could come from getTagId()
    // instead of from fetch() itself.
    QuestionMetaData::getTagId("State");
    UserDB::it().close();
    expectAppError([] { QuestionSetData::fetch(3); }, "QuestionSetData:fetch",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {QuestionSetData::dataName(), "3"});
}
