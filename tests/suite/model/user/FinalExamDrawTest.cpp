/*
 * Draws final exams from specially built content and checks how the limit is shared among the
 * chapters. The chapter set supplies the session and the chapter order; initializeFinalExam
 * fetches the session, then the chapters for its application, and stores the drawn questions in
 * question_set. Shares are the steps between running cut-offs: questions so far, divided by all
 * questions, times the limit, with a fraction rounded up or down by a random number. Scripted
 * numbers make the shares exact, and sharesOf compares the returned set with the stored rows.
 */
#include "StudyFixture.h"

#include "AppErrorIdentity.h"
#include "ScriptedRandom.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/ChapterSetData.h"
#include "suite/model/user/QuestionSetData.h"
#include "suite/model/user/SessionData.h"

#include <QFileInfo>
#include <QSet>

namespace {
// Draw chapters: multiple-choice question ids are chapter * 1000 + 0, 1, ...
//   10: 150, 11: 50;  20, 21, 22: 10 each;  30: 22, 31: 4, 32: 74;
//   40: 5, 41: flash cards only, 42: 5;  50: 3, 51: 3
struct FinalExamDrawTest : StudyFixture {
    // Question ids start at chapter * 1000, so that sharesOf can get the chapter back by division.
    // Chapters 60 and 61 depart from this: question 60001 belongs to chapter 61.
    void SetUp() override
    {
        QStringList sql;
        const QList<QPair<int, int>> counts = {{10, 150}, {11, 50}, {20, 10}, {21, 10}, {22, 10}, {30, 22},
                                               {31, 4},   {32, 74}, {40, 5},  {42, 5},  {50, 3},  {51, 3}};
        for (const auto& [chapter, count] : counts)
            sql << mcChapter(chapter, chapter * 1000, count, 56);
        sql << QStringLiteral("INSERT INTO chapter VALUES (41, '41', 'Cards', 56)") << otherQuestions(41, 41000, 5, 2);
        // Two chapters whose question ids interleave: 60000, 60002, ... in 60; 60001, 60003, ... in 61.
        sql << QStringLiteral("INSERT INTO chapter VALUES (60, '60', 'Even', 56), (61, '61', 'Odd', 56)")
            << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9)"
                              " INSERT INTO question (id, chapter_id, qid, qnum, page_ref, question, question_type_id)"
                              " SELECT 60000 + i, 60 + i % 2, i, CAST(i AS TEXT), '', '<p>Q</p>', 3 FROM n");
        openWith(sql);
    }

    // Starts a new session on each call, so that draws do not meet in question_set.
    ChapterSetData examChapters(const QList<int>& chapterIds)
    {
        return ChapterSetData::establish(newSession(JRVSuiteApplicationIdentity::JRV_TEMRIC), chapterIds);
    }
    int rowCount(int sessionId)
    {
        return userCount("SELECT COUNT(*) FROM question_set WHERE session_id = :s", {{":s", sessionId}});
    }

    // Checks the shape of a drawn set and gives the number drawn from each chapter, in set order.
    QList<QPair<int, int>> sharesOf(const QuestionSetData& set)
    {
        // Needs a set with at least one entry: for an empty one MAX(ordinal) is null and reads as
        // 0, while the size less one is -1.
        QList<QPair<int, int>> shares;
        QSet<int> seen;
        int previous = -1;
        for (const QuestionInfo& entry : set.question()) {
            const int id = entry.questionId();
            const int chapter = id / 1000;
            EXPECT_FALSE(seen.contains(id)) << id;
            seen.insert(id);
            EXPECT_EQ(entry.state(), JRVSuiteQuestionStateIdentity::UNSEEN);
            EXPECT_EQ(entry.answerId(), 0);
            // A change of chapter starts a new run. The loop inside rejects a chapter that already
            // had one, so each chapter must form a single block; ids may fall from one block to
            // the next.
            if (shares.isEmpty() || shares.last().first != chapter) {
                for (const auto& share : shares)
                    EXPECT_NE(share.first, chapter) << "chapter " << chapter << " drawn in two runs";
                shares.append({chapter, 0});
            } else {
                EXPECT_GT(id, previous) << "not ascending within chapter " << chapter;
            }
            ++shares.last().second;
            previous = id;
        }
        // The rows are the entries, ordinals 0..n-1; each a multiple-choice question of its chapter.
        const QList<QVariant> stored = userColumn(
            "SELECT qs.question_id FROM question_set qs JOIN question_reference qr"
            " ON qr.question_id = qs.question_id AND qr.chapter_id = qs.question_id / 1000"
            " AND qr.question_type_id = 3 WHERE qs.session_id = :s ORDER BY qs.ordinal",
            {{":s", set.sessionId()}});
        QList<QVariant> expected;
        for (const QuestionInfo& entry : set.question())
            expected.append(entry.questionId());
        // The join drops a row whose chapter or type does not fit, so a wrong question shows as a
        // missing value here.
        EXPECT_EQ(stored, expected);
        EXPECT_EQ(userColumn("SELECT MAX(ordinal) FROM question_set WHERE session_id = :s", {{":s", set.sessionId()}})
                      .value(0)
                      .toInt(),
                  int(set.question().size()) - 1);
        return shares;
    }
};
}

TEST_F(FinalExamDrawTest, SharesFollowTheCutOffsAndTheScriptedRounding)
{
    using Shares = QList<QPair<int, int>>;
    struct Case {
        const char* what;
        QList<int> chapters;
        int limit;
        QList<double> script;  // one number per chapter that has a cut-off
        Shares expected;
    };
    // For thirds the cut-offs are 3.33, 6.67 and 10. With 0.1 the first becomes 4 and with 0.9 the
    // second becomes 6, so the shares are 4, 2 and 4. For chapters 30 to 32 they are 2.2, 2.6 and
    // 10. With 0.1 and 0.9 they become 3 and 2; as 2 is below the 3 already given, chapter 31 gets
    // none and chapter 32 gets 10 - 3 = 7.
    const QList<Case> cases = {
        {"whole cut-offs 75 and 100", {10, 11}, 100, {0.5, 0.5}, {{10, 75}, {11, 25}}},
        {"walk in chapter-set order", {11, 10}, 100, {0.0, 0.0}, {{11, 25}, {10, 75}}},
        {"thirds, first rounded up", {20, 21, 22}, 10, {0.1, 0.9, 0.5}, {{20, 4}, {21, 2}, {22, 4}}},
        {"thirds, second rounded up", {20, 21, 22}, 10, {0.5, 0.5, 0.5}, {{20, 3}, {21, 4}, {22, 3}}},
        {"thirds, none rounded up", {20, 21, 22}, 10, {0.9, 0.9, 0.9}, {{20, 3}, {21, 3}, {22, 4}}},
        {"a small chapter after a rounded-up one gets none", {30, 31, 32}, 10, {0.1, 0.9, 0.5}, {{30, 3}, {32, 7}}},
        {"small chapter rounded up too", {30, 31, 32}, 10, {0.1, 0.1, 0.5}, {{30, 3}, {32, 7}}},
        {"small chapter gets one", {30, 31, 32}, 10, {0.9, 0.1, 0.5}, {{30, 2}, {31, 1}, {32, 7}}},
        {"a fraction equal to r rounds down", {50, 51}, 1, {0.5, 0.0}, {{51, 1}}},
        {"a fraction above r rounds up", {50, 51}, 1, {0.4999, 0.0}, {{50, 1}}},
        {"a chapter without the type is skipped", {40, 41, 42}, 10, {0.5, 0.5}, {{40, 5}, {42, 5}}},
        {"a chapter id without questions is skipped", {50, 99, 51}, 6, {0.5, 0.5}, {{50, 3}, {51, 3}}},
        {"short exam: chapters hold fewer than the limit", {50, 51}, 100, {0.5, 0.5}, {{50, 3}, {51, 3}}},
        {"short exam: a share beyond its chapter is not made up", {11, 50}, 100, {0.5, 0.5}, {{11, 50}, {50, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random(c.script);
        // A share is capped at what its chapter holds. For chapters 11 and 50 the first cut-off is
        // 50 / 53 * 100 = 94.3, rounded to 94, of which chapter 11 can give 50; the remaining 6
        // find only 3 questions in chapter 50.
        const QuestionSetData set = QuestionSetData::initializeFinalExam(examChapters(c.chapters), c.limit);
        // The last chapter uses a number although its cut-off is whole. A skipped chapter uses
        // none, so chapters 40, 41 and 42 take two.
        EXPECT_EQ(random.used(), c.script.size());
        EXPECT_EQ(sharesOf(set), c.expected);
        EXPECT_EQ(rowCount(set.sessionId()), int(set.question().size()));
    }
}

// Needs no script: 150 of 200 questions at a limit of 100 give the cut-offs 75 and 100, which have
// no fraction to round.
TEST_F(FinalExamDrawTest, TheDefaultLimitDrawsOneHundredAndRepeatsTheCountsOfWholeCutOffs)
{
    for (int run = 0; run < 2; ++run) {
        const QuestionSetData set = QuestionSetData::initializeFinalExam(examChapters({10, 11}));
        EXPECT_EQ(set.question().size(), 100);
        EXPECT_EQ(sharesOf(set), (QList<QPair<int, int>>{{10, 75}, {11, 25}}));
        EXPECT_EQ(QuestionSetData::fetch(set.sessionId()).question().size(), 100);
    }
}

// Runs with unscripted numbers, since the total must not depend on the rounding: the last cut-off
// is the limit itself. The middle share is 6 or 7 less 3 or 4, which gives the range 2 to 4.
TEST_F(FinalExamDrawTest, ThreeEqualChaptersAlwaysGiveTheLimit)
{
    for (int run = 0; run < 20; ++run) {
        const QuestionSetData set = QuestionSetData::initializeFinalExam(examChapters({20, 21, 22}), 10);
        EXPECT_EQ(set.question().size(), 10);
        for (const auto& share : sharesOf(set))
            EXPECT_TRUE(share.second >= 2 && share.second <= 4) << share.first << ": " << share.second;
    }
}

TEST_F(FinalExamDrawTest, ChaptersWhoseIdsInterleaveDrawOnlyTheirOwnQuestions)
{
    ScriptedRandom random({0.5, 0.5});
    // Both chapters hold five questions and the limit is 10, so all are drawn and the list is
    // exact, chapter 61 first. The ids are compared directly because sharesOf would count 60001
    // under chapter 60.
    const QuestionSetData set = QuestionSetData::initializeFinalExam(examChapters({61, 60}), 10);
    QList<int> drawn;
    for (const QuestionInfo& entry : set.question())
        drawn.append(entry.questionId());
    EXPECT_EQ(drawn, (QList<int>{60001, 60003, 60005, 60007, 60009, 60000, 60002, 60004, 60006, 60008}));
}

// Drawing nothing is a valid result, not an error: the set comes back empty and no row is stored.
TEST_F(FinalExamDrawTest, NoChapterWithTheTypeGivesAnEmptySet)
{
    ScriptedRandom noDraws({});
    for (const QList<int>& chapters : {QList<int>{41}, QList<int>{99}, QList<int>{}}) {
        const QuestionSetData set = QuestionSetData::initializeFinalExam(examChapters(chapters));
        EXPECT_TRUE(set.question().isEmpty());
        EXPECT_EQ(rowCount(set.sessionId()), 0);
    }
}

TEST_F(FinalExamDrawTest, FailureRows)
{
    const QString name = QuestionSetData::dataName();
    // Two numbers for each of the two draws over two chapters below. An invalid limit must be
    // refused before a number is used or a row is written.
    ScriptedRandom random({0.5, 0.5, 0.5, 0.5});

    for (int limit : {0, -3})
        expectPlainError([&] { QuestionSetData::initializeFinalExam(examChapters({10}), limit); },
                         "Invalid limit in initializeFinalExam");
    EXPECT_EQ(random.used(), 0);
    EXPECT_EQ(userCount("SELECT COUNT(*) FROM question_set"), 0);

    // A chapter counted in the content but missing from the copy: the chapter drawn before it is undone.
    userSql("DELETE FROM question_reference WHERE chapter_id = 11");
    // Chapter 10 stands first, so its 75 questions are drawn before chapter 11 fails.
    const ChapterSetData missing = examChapters({10, 11});
    expectAppError([&] { QuestionSetData::initializeFinalExam(missing); }, "QuestionSetData:initializeQuestionSet",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {name, "((11), Multiple-Choice)"});
    EXPECT_EQ(rowCount(missing.sessionId()), 0);

    // An insert that fails (the question is in the set already) rolls the draw back.
    const ChapterSetData taken = examChapters({50, 51});
    // At the default limit both chapters give all three of their questions, so 51001 is certain to
    // be drawn and to collide. This planted row is the one that remains.
    userSql("INSERT INTO question_set (session_id, question_id, ordinal, answer_id) VALUES (:s, 51001, 9, 0)",
            {{":s", taken.sessionId()}});
    expectAppError([&] { QuestionSetData::initializeFinalExam(taken); }, "QuestionSetData:initializeQuestionSet",
                   AppErrorIdentity::FAILED_DATABASE_INSERT, {name, "51001"});
    EXPECT_EQ(rowCount(taken.sessionId()), 1);

    // Errors of the session and chapter look-ups pass through.
    const ChapterSetData orphan = ChapterSetData::establish(999, {10});
    // Establishing a chapter set for session 999 works without a session record; the gap comes to
    // light when the draw fetches the session.
    expectAppError([&] { QuestionSetData::initializeFinalExam(orphan); }, "SessionData:fetch",
                   AppErrorIdentity::MISSING_DATABASE_RECORD, {SessionData::dataName(), "999"});
    const ChapterSetData suite = ChapterSetData::establish(newSession(JRVSuiteApplicationIdentity::JRV_SUITE), {10});
    // The session is found here, but fetching chapters for JRV_SUITE fails with the open error
    // although the database is open.
    expectAppError([&] { QuestionSetData::initializeFinalExam(suite); }, "ChapterData:fetchAll",
                   AppErrorIdentity::OPEN_DATABASE_FAILED, {QFileInfo(ContentDB::it().filePath()).absoluteFilePath()});
}
