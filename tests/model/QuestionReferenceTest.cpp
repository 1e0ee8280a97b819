/*
 * Tests the copy of the questions' ids, chapters and types that QuestionReference keeps in the
 * user database, taken from the content database. refresh rebuilds it, refreshIfStale does so only
 * when the two differ, and the fetch calls read from it. Both databases are singletons, so a test
 * first calls open to install its content. A rebuild has to take effect completely or not at all,
 * also when it runs inside a caller's transaction.
 */
#include "ContentFixture.h"

#include "model/Transaction.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/QuestionReference.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/user/UserDB.h"

using namespace ContentFixture;
using Err = AppErrorIdentity;

namespace {
// Joins the first three columns of each row, such as "1|1|1", with NULL as an empty part. A failed
// query gives a marker line, so it cannot pass for an empty table.
QStringList rows(DatabaseBase& db, const QString& sql)
{
    QStringList out;
    const auto r = db.commonPlainQuery(sql);
    if (!r)
        return {"<failed>"};
    for (const SqlRow& row : r->rows)
        out << QStringLiteral("%1|%2|%3").arg(row.value(0).toString(), row.value(1).toString(), row.value(2).toString());
    return out;
}

QStringList copy()
{
    // Sorted by question id, so the list can be compared directly with the same query on the
    // content.
    return rows(UserDB::it(), "SELECT question_id, chapter_id, question_type_id FROM question_reference ORDER BY 1");
}

QString dataName()
{
    return Resource::it().getString("data.questionReference");
}

struct QuestionReferenceTest : ::testing::Test {
    // Called by each test and not from SetUp, because the content varies and one test needs the
    // databases to stay unopened.
    void open(const QStringList& content = standardRows())
    {
        install(content);
        UserDB::it().install("DOV", "android_MC");
        ContentDB::it().open("DOV", "android_MC");
    }
};
} // namespace

TEST_F(QuestionReferenceTest, RefreshCopiesEveryQuestionOfEveryType)
{
    open();
    EXPECT_FALSE(QuestionReference::isPopulated());
    QuestionReference::refresh();
    EXPECT_TRUE(QuestionReference::isPopulated());
    const QStringList content = rows(ContentDB::it(), "SELECT id, chapter_id, question_type_id FROM question ORDER BY 1");
    EXPECT_EQ(content.size(), 10);
    EXPECT_EQ(copy(), content);
    EXPECT_TRUE(QuestionReference::isCurrent());
}

TEST_F(QuestionReferenceTest, NotPopulatedWithoutUserDatabase)
{
    // Without a user database both questions are answered with false and nothing is thrown.
    EXPECT_FALSE(QuestionReference::isPopulated());
    EXPECT_FALSE(QuestionReference::isCurrent());
}

TEST_F(QuestionReferenceTest, StaleCopyIsRebuilt)
{
    open();
    EXPECT_TRUE(QuestionReference::refreshIfStale()); // empty
    EXPECT_FALSE(QuestionReference::refreshIfStale()); // matches
    const QStringList good = copy();
    // Each kind of drift: a question moved, retyped, removed, added.
    for (const char* drift : {"UPDATE question_reference SET chapter_id = 2 WHERE question_id = 301",
                              "UPDATE question_reference SET question_type_id = 2 WHERE question_id = 301",
                              "DELETE FROM question_reference WHERE question_id = 101",
                              "INSERT INTO question_reference VALUES (999, 1, 3)"}) {
        // Each drift starts from a copy that the previous round repaired, so the four changes are
        // tested one at a time. The added row 999 shows that surplus rows count as stale too.
        ASSERT_TRUE(UserDB::it().commonPlainQuery(drift));
        EXPECT_FALSE(QuestionReference::isCurrent()) << drift;
        EXPECT_TRUE(QuestionReference::refreshIfStale()) << drift;
        EXPECT_EQ(copy(), good);
    }
}

TEST_F(QuestionReferenceTest, ContentWithoutQuestionsFailsAndKeepsTheCopy)
{
    QStringList content = standardRows();
    // Removes the question rows but keeps the table, so the query works and finds nothing.
    content.removeIf([](const QString& s) { return s.startsWith("INSERT INTO question VALUES"); });
    open(content);
    // Acts as an older copy. It must survive, because empty content is an error and not a reason
    // to clear the table.
    ASSERT_TRUE(UserDB::it().commonPlainQuery("INSERT INTO question_reference VALUES (1, 1, 1)"));
    expectError([] { QuestionReference::refresh(); }, "QuestionReference:refresh", Err::MISSING_QUESTION_ENTRY,
                {dataName(), "All"});
    EXPECT_EQ(copy(), QStringList{"1|1|1"});
    EXPECT_EQ(UserDB::it().transactionDepth(), 0);
}

TEST_F(QuestionReferenceTest, FailedInsertRollsBack)
{
    // The question has no chapter, which the copy refuses. The message shows the NULL as an empty
    // place, "(401, , 3)", and the rows that could be inserted must vanish with it.
    open(standardRows() << "INSERT INTO question VALUES (401, NULL, 9, '9', '', 'orphan', 3)");
    expectError([] { QuestionReference::refresh(); }, "QuestionReference:refresh", Err::FAILED_DATABASE_INSERT,
                {dataName(), "(401, , 3)"});
    EXPECT_EQ(copy(), QStringList{});
    EXPECT_FALSE(QuestionReference::isPopulated());
}

TEST_F(QuestionReferenceTest, RefreshInsideACallersTransaction)
{
    open();
    {
        // The refresh nests in this transaction, so its own commit is not final.
        Transaction outer(UserDB::it());
        QuestionReference::refresh();
        EXPECT_EQ(copy().size(), 10);
    } // rolled back with the caller's transaction
    EXPECT_EQ(copy(), QStringList{});
}

TEST_F(QuestionReferenceTest, LookUps)
{
    open();
    QuestionReference::refresh();
    EXPECT_NO_THROW(QuestionReference::fetchByQuestionId(301));
    expectError([] { QuestionReference::fetchByQuestionId(7); }, "QuestionReference:fetchByQuestionId",
                Err::MISSING_DATABASE_RECORD, {dataName(), "7"});
    // The chapters are given out of order, and the result covers both.
    EXPECT_EQ(QuestionReference::fetchForChapters(QuestionTypeIdentity::MULTIPLE_CHOICE, {2, 1}).size(), 2);
    // A search without a hit is an error, and its argument names the chapter list and the question
    // type.
    expectError([] { QuestionReference::fetchForChapters(QuestionTypeIdentity::SINGLE_ANSWER, {4}); },
                "QuestionReference:fetchForChapters", Err::MISSING_DATABASE_RECORD,
                {dataName(), "((4), Single-Answer)"});
}
