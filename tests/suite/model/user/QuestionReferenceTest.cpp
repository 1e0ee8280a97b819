/*
 * Checks the user database's copy of the content's questions, which holds id, chapter and type for
 * each. A test installs a content file from SQL statements, opens both databases, refreshes the
 * copy and compares the two tables as text. Whether a copy is still current is decided by a
 * fingerprint of the questions, which the content file may carry or which is worked out from its
 * rows. Both ways must lead to the same results. The remaining tests cover rollback and look-ups.
 */
#include "ContentFixture.h"

#include "IdentityAliases.h"
#include "model/Transaction.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionFingerprint.h"
#include "suite/model/user/QuestionReference.h"
#include "suite/model/user/UserDB.h"

using namespace ContentFixture;

namespace {
// Joins the first three columns as "id|chapter|type", so tables of two databases can be compared
// in one check. A query that cannot run gives "<failed>", which keeps it apart from an empty
// table.
QStringList rows(DatabaseBase& db, const QString& sql)
{
    QStringList out;
    const auto r = db.commonPlainQuery(sql);
    if (!r)
        return {"<failed>"};
    for (const SqlRow& row : r->rows)
        out << QStringLiteral("%1|%2|%3")
                   .arg(row.value(0).toString(), row.value(1).toString(), row.value(2).toString());
    return out;
}

// Sorted by question id like the content queries it is compared with, because the lists must match
// in order too.
QStringList copy()
{
    return rows(UserDB::it(), "SELECT question_id, chapter_id, question_type_id FROM question_reference ORDER BY 1");
}

QString dataName()
{
    return Resource::it().getString("data.questionReference");
}

// Returns the first column only. Unlike rows(), a failed query gives an empty list here.
QStringList rowsOf(const QString& sql)
{
    QStringList out;
    const auto r = UserDB::it().commonPlainQuery(sql);
    for (const SqlRow& row : r ? r->rows : std::vector<SqlRow>{})
        out << row.value(0).toString();
    return out;
}

struct QuestionReferenceTest : ::testing::Test {
    void open(const QStringList& content = standardRows())
    {
        // The content file has to be in place before ContentDB opens it. Opening does not fill the
        // copy; the tests call refresh() or refreshIfStale() for that.
        install(content);
        UserDB::it().install("DOV", "android_MC");
        ContentDB::it().open("DOV", "android_MC");
    }
    // What the content builder writes: the fingerprint of the file's questions.
    void storeFingerprint()
    {
        QuestionFingerprint print;
        const auto r = ContentDB::it().commonPlainQuery(
            "SELECT id, chapter_id, question_type_id FROM question ORDER BY id");
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(r);
        for (const SqlRow& row : r->rows)
            print.add(row.value(0).toLongLong(), row.value(1).toLongLong(), row.value(2).toLongLong());
        // The same file is now written through a second connection, so ContentDB lets go of it
        // first and opens it again once the fingerprint is stored.
        ContentDB::it().close();
        Writer file(QDir(installFolder()).filePath("content.db"));
        ASSERT_TRUE(file.openDatabase());
        ASSERT_TRUE(file.commonPreparedQuery(
            SqlStatement("INSERT INTO registration VALUES (:key, :value)",
                         {{":key", QuestionFingerprint::registrationKey()}, {":value", print.result()}})));
        file.dispose();
        ContentDB::it().open("DOV", "android_MC");
    }
};
}  // namespace

TEST_F(QuestionReferenceTest, RefreshCopiesEveryQuestionOfEveryType)
{
    open();
    EXPECT_FALSE(QuestionReference::isPopulated());
    QuestionReference::refresh();
    EXPECT_TRUE(QuestionReference::isPopulated());
    const QStringList content = rows(ContentDB::it(),
                                     "SELECT id, chapter_id, question_type_id FROM question ORDER BY 1");
    // The fixed count stops two equally empty or failed lists from passing the comparison below.
    EXPECT_EQ(content.size(), 10);
    EXPECT_EQ(copy(), content);
    EXPECT_TRUE(QuestionReference::isCurrent());
}

TEST_F(QuestionReferenceTest, NotPopulatedWithoutUserDatabase)
{
    // This test opens no database. Both questions must then be answered with false, not with an
    // exception.
    EXPECT_FALSE(QuestionReference::isPopulated());
    EXPECT_FALSE(QuestionReference::isCurrent());
}

// The copy follows the content: a content file whose questions moved, changed type, went or
// came gets a new copy at its opening, and an unchanged one keeps its copy. The content
// builder stores its questions' fingerprint in the file; one made without it is read whole.
TEST_F(QuestionReferenceTest, TheCopyIsRebuiltWhenTheContentsQuestionsChange)
{
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "fingerprint stored in content.db" : "no fingerprint in content.db");
        // The second round needs an empty copy like the first, so the user database is closed and
        // its file removed before open() installs it again.
        UserDB::it().close();
        QFile::remove(QDir(AppPaths::storageFolder()).filePath("user.db"));
        open();
        if (stored)
            storeFingerprint();
        // The return value tells whether a rebuild took place: true for the empty copy, false when
        // asked again straight away.
        EXPECT_TRUE(QuestionReference::refreshIfStale());   // empty
        EXPECT_FALSE(QuestionReference::refreshIfStale());  // made from these questions
        EXPECT_TRUE(QuestionReference::isCurrent());
        // One change each for a moved, a retyped, a deleted and an added question. Every change is
        // applied to fresh standard rows, so a round also undoes the change before it.
        for (const char* drift :
             {"UPDATE question SET chapter_id = 2 WHERE id = 301",
              "UPDATE question SET question_type_id = 2 WHERE id = 301", "DELETE FROM question WHERE id = 101",
              "INSERT INTO question VALUES (999, 1, 9, '9', '', 'new', 3)"}) {
            SCOPED_TRACE(drift);
            ContentDB::it().close();
            install(standardRows() << drift);
            ContentDB::it().open("DOV", "android_MC");
            // The fingerprint belongs to the questions of one file, so it is worked out again from
            // the changed rows.
            if (stored)
                storeFingerprint();
            // isCurrent() only reports. The copy is still stale afterwards, which is why
            // refreshIfStale() returns true next.
            EXPECT_FALSE(QuestionReference::isCurrent());
            EXPECT_TRUE(QuestionReference::refreshIfStale());
            EXPECT_EQ(copy(),
                      rows(ContentDB::it(), "SELECT id, chapter_id, question_type_id FROM question ORDER BY 1"));
            EXPECT_FALSE(QuestionReference::refreshIfStale());
        }
    }
    // The copy's fingerprint is a row of the settings table, written with the copy.
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM app_setting WHERE setting_key = 'questionReferenceFingerprint'"),
              QStringList{"1"});
}

TEST_F(QuestionReferenceTest, ContentWithoutQuestionsFailsAndKeepsTheCopy)
{
    QStringList content = standardRows();
    // Drops the statements that insert questions and keeps the rest, so the content opens normally
    // but its question table is empty.
    content.removeIf([](const QString& s) { return s.startsWith("INSERT INTO question VALUES"); });
    open(content);
    // A row that no refresh would produce, to recognise the old copy by.
    ASSERT_TRUE(UserDB::it().commonPlainQuery("INSERT INTO question_reference VALUES (1, 1, 1)"));
    expectError([] { QuestionReference::refresh(); }, "QuestionReference:refresh", Err::MISSING_QUESTION_ENTRY,
                {dataName(), "All"});
    EXPECT_EQ(copy(), QStringList{"1|1|1"});
    // Depth 0 shows that the failed refresh left no transaction open for later writes to fall
    // into.
    EXPECT_EQ(UserDB::it().transactionDepth(), 0);
}

TEST_F(QuestionReferenceTest, FailedInsertRollsBack)
{
    // The content table accepts a question without a chapter, but the copy does not. The NULL
    // appears as the empty middle part of "(401, , 3)". None of the valid questions may stay
    // behind either.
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
        // refresh() has to work inside a transaction that is already open. If it committed for
        // good by itself, its ten rows would outlive this scope.
        Transaction outer(UserDB::it());
        QuestionReference::refresh();
        EXPECT_EQ(copy().size(), 10);
    }  // rolled back with the caller's transaction
    EXPECT_EQ(copy(), QStringList{});
}

TEST_F(QuestionReferenceTest, LookUps)
{
    open();
    QuestionReference::refresh();
    EXPECT_NO_THROW(QuestionReference::fetchByQuestionId(301));
    expectError([] { QuestionReference::fetchByQuestionId(7); }, "QuestionReference:fetchByQuestionId",
                Err::MISSING_DATABASE_RECORD, {dataName(), "7"});
    EXPECT_EQ(QuestionReference::fetchForChapters(QuestionTypeIdentity::MULTIPLE_CHOICE, {2, 1}).size(), 2);
    // Chapters without a question of the wanted type are an error, not an empty result. The
    // message lists the chapters in inner brackets, followed by the type's name.
    expectError([] { QuestionReference::fetchForChapters(QuestionTypeIdentity::SINGLE_ANSWER, {4}); },
                "QuestionReference:fetchForChapters", Err::MISSING_DATABASE_RECORD,
                {dataName(), "((4), Single-Answer)"});
}
