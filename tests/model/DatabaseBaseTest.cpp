/*
 * Runs the database layer against real SQLite files: key derivation, creating and opening,
 * statements and their results, write counters, transactions and steps. Queries and opening report
 * failure through an empty or false result and a log line, which LogCapture reads back, while the
 * Transaction guard throws DatabaseError. Tests on the DatabaseQueries fixture start from a new
 * file with an empty table t; the others name their own files in the storage folder. The last test
 * goes below that layer and uses two raw SqlConnection objects on one file, to watch how kept
 * statements affect locking.
 */
#include "TestDatabase.h"

#include "BuildSettings.h"
#include "LogCapture.h"
#include "model/DatabaseError.h"
#include "model/SqlConnection.h"
#include "model/Transaction.h"
#include "suite/AppPaths.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {
QString pathOf(const QString& name)
{
    return QDir(AppPaths::storageFolder()).filePath(name);
}

// A fresh encrypted file with one table t(id, v).
struct DatabaseQueries : ::testing::Test {
    // createDatabase refuses a path that already exists, so this file must be gone before the next
    // test of the fixture is set up.
    TestDatabase db{pathOf(QStringLiteral("test.db"))};
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no case runs without
        // its table.
        ASSERT_TRUE(db.createDatabase());
        ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)")));
    }
    int count()
    {
        auto r = db.commonPlainQuery(QStringLiteral("SELECT COUNT(*) AS n FROM t"));
        // -1 stands for a failed query and keeps it apart from an empty table, which gives 0.
        return r ? r->first().toInt(QStringLiteral("n")) : -1;
    }
    void insert(const QString& v)
    {
        // Throws because a fatal assertion would leave just this helper and let the calling test
        // go on without its row.
        if (!db.commonPreparedQuery(SqlStatement(QStringLiteral("INSERT INTO t (v) VALUES (:v)"), {{":v", v}})))
            throw std::runtime_error("insert failed");
    }
};
}  // namespace

TEST(DatabaseKey, HexToIntReadsDecimalDigitsAsHex)
{
    EXPECT_EQ(TestDatabase::hexToInt(10), 16);
    // The decimal digits are read again in base 16: 250 becomes 0x250, which is 2*256 + 5*16 + 0 =
    // 592.
    EXPECT_EQ(TestDatabase::hexToInt(250), 592);
    // 48, 65 and 122 are the character codes of '0', 'A' and 'z'. The results 72 and 101 come back
    // in the key test below; 290 shows that a result may exceed one byte.
    EXPECT_EQ(TestDatabase::hexToInt(48), 72);
    EXPECT_EQ(TestDatabase::hexToInt(65), 101);
    EXPECT_EQ(TestDatabase::hexToInt(122), 290);
    EXPECT_EQ(TestDatabase::hexToInt(0), 0);
}

TEST(DatabaseKey, KeyFollowsSeedAndMultiplier)
{
    const QByteArray seed = "0A0A0A0A0A0A0A0Az";
    // left(16) cuts off the 'z', so the last seed character has no successor.
    const QByteArray key = TestDatabase::generateKey(seed.left(16));
    ASSERT_EQ(key.size(), 16);
    const int m = BuildSettings::keyMultiplier();
    // Each key byte is the converted character times the multiplier plus the converted next
    // character, cut to 8 bits. Here '0' gives 72 and the 'A' after it gives 101; the next byte
    // has the two swapped.
    EXPECT_EQ(uchar(key[0]), (72 * m + 101) & 0xFF);
    EXPECT_EQ(uchar(key[1]), (101 * m + 72) & 0xFF);
    EXPECT_EQ(uchar(key[15]), (101 * m + 0) & 0xFF);  // no character after the last
    EXPECT_EQ(TestDatabase::generateKey(seed.left(16)), key);
}

TEST(DatabaseBase, CreateOpenAndReopenInAnotherObject)
{
    const QString path = pathOf(QStringLiteral("a.db"));
    {
        // This object is destroyed at the end of the block, so the second one reads what reached
        // the file and does not share a live connection.
        TestDatabase db(path);
        EXPECT_FALSE(db.isOpen());
        ASSERT_TRUE(db.createDatabase());
        EXPECT_TRUE(db.isOpen());
        ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("CREATE TABLE t (v TEXT)")));
        ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("INSERT INTO t VALUES ('x')")));
        // The page size and the vacuum mode belong to the file and are set when it is created. The
        // encryption test counts on the same 2048-byte pages.
        auto ps = db.commonPlainQuery(QStringLiteral("PRAGMA page_size"));
        ASSERT_TRUE(ps);
        EXPECT_EQ(ps->first().value(0).toInt(), 2048);
        auto av = db.commonPlainQuery(QStringLiteral("PRAGMA auto_vacuum"));
        ASSERT_TRUE(av);
        EXPECT_EQ(av->first().value(0).toInt(), 0);
    }
    // Just the path is handed over, so the second object has to arrive at the same key by itself.
    TestDatabase again(path);
    ASSERT_TRUE(again.openDatabase());
    auto r = again.commonPlainQuery(QStringLiteral("SELECT v FROM t"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first().toString(QStringLiteral("v")), QStringLiteral("x"));
    // Opening twice keeps one connection, and it works.
    ASSERT_TRUE(again.openDatabase());
    EXPECT_TRUE(again.commonPlainQuery(QStringLiteral("SELECT v FROM t")));
}

TEST(DatabaseBase, FileIsEncrypted)
{
    const QString path = pathOf(QStringLiteral("enc.db"));
    {
        // The block closes the connection before the raw bytes of the file are read.
        TestDatabase db(path);
        ASSERT_TRUE(db.createDatabase());
        ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("CREATE TABLE secret_table (v TEXT)")));
        ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("INSERT INTO secret_table VALUES ('plain words')")));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A plain SQLite file begins with this text and holds table names and short text values
    // literally, so all three searches would succeed on one.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("secret_table"));
    EXPECT_FALSE(bytes.contains("plain words"));
    // Encryption keeps the page layout: the file is still a whole number of 2048-byte pages.
    EXPECT_EQ(bytes.size() % 2048, 0);
    // Without the key the engine refuses the file.
    SqlConnection plain;
    QString error;
    // Opening succeeds because SQLite does not read the file until a statement needs it; the
    // refusal appears at the first query.
    ASSERT_TRUE(plain.open(path, SqlConnection::Mode::ReadOnly, {}, &error));
    EXPECT_FALSE(plain.execute(SqlStatement(QStringLiteral("SELECT count(*) FROM sqlite_master")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a database"))) << error.toStdString();
}

TEST(DatabaseBase, CreateOverExistingFileFailsAndLeavesIt)
{
    const QString path = pathOf(QStringLiteral("exists.db"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content is no database at all: the file's existence is enough for the refusal, and its
    // bytes must stay as they are.
    f.write("keep me");
    // Closing writes the buffered text out and lets the same QFile be opened again for reading
    // below.
    f.close();
    LogCapture log;
    TestDatabase db(path);
    EXPECT_FALSE(db.createDatabase());
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(log.contains(QStringLiteral("[DatabaseBase:createDatabase] The database already exists.")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
}

TEST(DatabaseBase, OpenMissingFileFailsAndCreatesNothing)
{
    const QString path = pathOf(QStringLiteral("missing.db"));
    LogCapture log;
    TestDatabase db(path);
    EXPECT_FALSE(db.openDatabase());
    // SQLite's default way of opening creates a missing file, so a failed open could still leave
    // an empty one behind. Both access modes are checked for this.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(log.contains(QStringLiteral("The database does not exist.")));
    EXPECT_FALSE(db.openDatabase(TestDatabase::Access::ReadOnly));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(DatabaseBase, WrongKeyAndNotADatabaseFailAtOpen)
{
    // A file keyed otherwise: made through the raw connection with another key.
    const QString other = pathOf(QStringLiteral("other.db"));
    {
        SqlConnection c;
        QString error;
        ASSERT_TRUE(c.open(other, SqlConnection::Mode::Create, QByteArray(16, 'k'), &error));
        // Must come before the first statement that touches the file. It gives the file the same
        // page size as the database class uses, so a different page size is not what makes the
        // open fail.
        ASSERT_TRUE(c.exec(QStringLiteral("PRAGMA cipher_page_size = 2048")));
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE t (v)")));
    }
    const QString junk = pathOf(QStringLiteral("junk.db"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 bytes are two full pages, so the file is not turned down merely for its length.
        f.write(QByteArray(4096, 'j'));
    }
    for (const QString& path : {other, junk}) {
        // One capture per path, so the messages of the first file cannot satisfy the checks for
        // the second.
        LogCapture log;
        TestDatabase db(path);
        // A raw open does not notice a wrong key, so openDatabase has to read from the file to
        // fail here, and must not stay open afterwards.
        EXPECT_FALSE(db.openDatabase()) << path.toStdString();
        EXPECT_FALSE(db.isOpen());
        EXPECT_TRUE(log.contains(QStringLiteral("Failed opening database: ")));
        EXPECT_TRUE(log.contains(QStringLiteral("file is encrypted or is not a database")));
    }
}

TEST(DatabaseBase, QueryWithoutConnectionAndEmptyStatement)
{
    // The file is never created; the object exists without a connection.
    TestDatabase db(pathOf(QStringLiteral("never.db")));
    LogCapture log;
    EXPECT_FALSE(db.commonPlainQuery(QStringLiteral("SELECT 1")));
    EXPECT_TRUE(log.contains(QStringLiteral("[TvxDatabase:executePreparedQuery] No connection to database")));
    // Otherwise the message of the first query would still be held and would fail the last check
    // of this test.
    log.clear();
    // The empty text is reported before the missing connection.
    EXPECT_FALSE(db.commonPlainQuery(QString()));
    EXPECT_TRUE(log.contains(QStringLiteral("[TvxDatabase:executePreparedQuery] The specified query is empty.")));
    EXPECT_FALSE(log.contains(QStringLiteral("No connection")));
}

TEST(DatabaseBase, DisposeTwiceClosesOnceAndWarnsOnce)
{
    TestDatabase db(pathOf(QStringLiteral("d.db")));
    ASSERT_TRUE(db.createDatabase());
    LogCapture log;
    db.dispose();
    EXPECT_FALSE(db.isOpen());
    db.dispose();
    EXPECT_EQ(log.matching(QStringLiteral("Disposing of database d.db")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("Attempted to dispose of a database that is not open: d.db")).size(), 1);
    // A disposed object still answers, with no result. It can be opened again, as later tests do.
    EXPECT_FALSE(db.commonPlainQuery(QStringLiteral("SELECT 1")));
}

TEST_F(DatabaseQueries, ResultsRowsChangesAndLastInsertId)
{
    // The parameter is named without its colon here and with it in the SELECT below; both forms
    // must find their placeholder.
    auto ins = db.commonPreparedQuery(SqlStatement(QStringLiteral("INSERT INTO t (v) VALUES (:v)"), {{"v", "one"}}));
    ASSERT_TRUE(ins);
    EXPECT_EQ(ins->changes, 1);
    EXPECT_EQ(ins->lastInsertId, 1);
    insert(QStringLiteral("two"));
    // A SELECT reports no changes, even after a write.
    auto sel = db.commonPreparedQuery(
        SqlStatement(QStringLiteral("SELECT id, v AS value FROM t WHERE id >= :low ORDER BY id"), {{":low", 1}}));
    ASSERT_TRUE(sel);
    EXPECT_EQ(sel->changes, 0);
    ASSERT_EQ(sel->rowCount(), 2);
    EXPECT_EQ(sel->rows[1].toInt64(QStringLiteral("id")), 2);
    EXPECT_EQ(sel->rows[1].toString(QStringLiteral("value")), QStringLiteral("two"));
    // The alias replaces the column's own name in the result, and asking for a name that is not
    // there gives a null value, not an error.
    EXPECT_TRUE(sel->rows[1].value(QStringLiteral("v")).isNull());
    // Matching nothing is a result without rows, not a failure.
    auto none = db.commonPlainQuery(QStringLiteral("SELECT id FROM t WHERE id = 99"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->hasRows());
    auto upd = db.commonPlainQuery(QStringLiteral("UPDATE t SET v = 'x'"));
    ASSERT_TRUE(upd);
    EXPECT_EQ(upd->changes, 2);
    auto nothing = db.commonPlainQuery(QStringLiteral("DELETE FROM t WHERE id = 99"));
    ASSERT_TRUE(nothing);
    // A write that matches nothing succeeds with 0; the 2 of the update before it must not carry
    // over.
    EXPECT_EQ(nothing->changes, 0);
}

TEST_F(DatabaseQueries, ValueTypesRoundTrip)
{
    ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("CREATE TABLE k (i INTEGER, r REAL, s TEXT, b BLOB, n TEXT)")));
    const qint64 ms = 1798000000123LL;  // beyond 32 bits
    SqlStatement st(QStringLiteral("INSERT INTO k VALUES (:i, :r, :s, :b, :n)"));
    // The text holds both kinds of quote and a semicolon, which must pass as data and not end the
    // statement. The blob begins with a zero byte, so its length is given explicitly; as a C
    // string it would be empty. The invalid QVariant has to arrive as SQL NULL.
    st.bind(":i", ms)
        .bind(":r", 2.5)
        .bind(":s", QStringLiteral("Ä'\";x"))
        .bind(":b", QByteArray("\0\1", 2))
        .bind(":n", QVariant());
    ASSERT_TRUE(db.commonPreparedQuery(st));
    auto r = db.commonPlainQuery(QStringLiteral("SELECT * FROM k"));
    ASSERT_TRUE(r);
    const SqlRow& row = r->first();
    EXPECT_EQ(row.toInt64("i"), ms);
    EXPECT_DOUBLE_EQ(row.value("r").toDouble(), 2.5);
    EXPECT_EQ(row.toString("s"), QStringLiteral("Ä'\";x"));
    EXPECT_EQ(row.value("b").toByteArray(), QByteArray("\0\1", 2));
    EXPECT_TRUE(row.isNull("n"));
}

TEST_F(DatabaseQueries, StatementFaultsGiveNoResult)
{
    struct Case {
        const char* sql;
        std::vector<SqlStatement::Parameter> params;
        // Null marks a case that must succeed; otherwise this text has to occur in the log.
        const char* logged;
    };
    // The order matters, since the cases share table t. The insert of id 1 succeeds just because
    // neither two-statement text before it added a row, and the duplicate after it needs that row
    // to fail. In the second text, empty statements and a comment stand before the DELETE, which
    // must still be found.
    const std::vector<Case> cases = {
        {"INSERT INTO t (v) VALUES ('a'); DELETE FROM t", {}, "Only one statement"},
        {"INSERT INTO t (v) VALUES ('a');; -- x\n ; DELETE FROM t", {}, "Only one statement"},
        {"SELECT * FROM t WHERE v = :v", {}, "No value for parameter :v"},
        {"SELECT * FROM t", {{":v", "x"}}, "Unknown parameter :v"},
        {"SELECT * FROM nowhere", {}, "no such table: nowhere"},
        {"INSERT INTO t (id, v) VALUES (1, 'a')", {}, nullptr},
        {"INSERT INTO t (id, v) VALUES (1, 'b')", {}, "UNIQUE constraint failed"},
        {"   ", {}, "The specified query is empty."},
        {"-- only a comment", {}, "The specified query is empty."},
    };
    for (const Case& c : cases) {
        LogCapture log;
        SqlStatement st{QString::fromUtf8(c.sql)};
        for (const auto& p : c.params)
            st.bind(p.first, p.second);
        auto r = db.commonPreparedQuery(st);
        if (!c.logged) {
            EXPECT_TRUE(r) << c.sql;
            continue;
        }
        EXPECT_FALSE(r) << c.sql;
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.logged)))
            << c.sql << " / " << log.lines().join('\n').toStdString();
    }
    // The refused second statement did not run, nor the first.
    EXPECT_EQ(count(), 1);
    // A trailing semicolon and comment are fine.
    EXPECT_TRUE(db.commonPlainQuery(QStringLiteral("SELECT 1;  -- done\n")));
}

TEST_F(DatabaseQueries, StatementRunsAgainWithNewText)
{
    SqlStatement st(QStringLiteral("INSERT INTO t (v) VALUES (:v)"));
    st.bind(":v", "a");
    ASSERT_TRUE(db.commonPreparedQuery(st));
    // Binding a name again has to replace its value, not add a second parameter of that name.
    st.bind(":v", "b");
    ASSERT_TRUE(db.commonPreparedQuery(st));
    // The new text has no :v, and a value for an unknown parameter is refused, so setSql must drop
    // the earlier binding.
    st.setSql(QStringLiteral("SELECT COUNT(*) AS n FROM t WHERE v IN (:a, :b)"));
    st.bind(":a", "a").bind(":b", "b");
    auto r = db.commonPreparedQuery(st);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->first().toInt("n"), 2);
}

TEST_F(DatabaseQueries, TransactionCommitsAndRollsBack)
{
    {
        Transaction t(db);
        insert("kept");
        t.commit();
    }
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(db.transactionDepth(), 0);
    try {
        // The exception leaves the block before any commit, so the guard's destructor does the
        // rollback while the stack unwinds.
        Transaction t(db);
        insert("dropped");
        throw std::runtime_error("any error, not only AppError");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(count(), 1);
    {
        Transaction t(db);
        insert("dropped too");
        // An explicit rollback ends the guard's work; its destructor must then not roll back a
        // second time.
        t.rollback();
        EXPECT_FALSE(t.isActive());
    }
    EXPECT_EQ(count(), 1);
    // Nothing is left open: a new transaction begins fine.
    Transaction t(db);
    insert("again");
    t.commit();
    EXPECT_EQ(count(), 2);
}

// What tells a reader of rows held in memory that they may have changed: every run of a
// statement that writes the table (a trigger's writes and a whole-table delete included), and
// every rollback or failed statement.
TEST_F(DatabaseQueries, WritesAndUndoingRunsAreCountedByTable)
{
    ASSERT_TRUE(db.commonPlainQuery("CREATE TABLE u (id INTEGER PRIMARY KEY)"));
    // One insert into u therefore also writes t, and has to raise the counters of both tables.
    ASSERT_TRUE(db.commonPlainQuery("CREATE TRIGGER u_marks_t AFTER INSERT ON u BEGIN UPDATE t SET v = 'u'; END"));
    insert("first");
    struct Case {
        const char* what;
        std::function<void()> run;
        // These three are the increases expected from one run of the case, not totals, because the
        // counters go on from case to case.
        int writesOfT;
        int writesOfU;
        int undos;
    };
    // The order matters: the failed write fails because the case before it has already put id 1
    // into u. It still counts as a write of both tables, since the statement had begun to run, and
    // as one undo.
    const QList<Case> cases = {
        {"a read", [&] { count(); }, 0, 0, 0},
        {"an insert", [&] { insert("a"); }, 1, 0, 0},
        {"the same insert again", [&] { insert("b"); }, 1, 0, 0},
        {"a write through a trigger", [&] { ASSERT_TRUE(db.commonPlainQuery("INSERT INTO u VALUES (1)")); }, 1, 1, 0},
        {"a failed write", [&] { EXPECT_FALSE(db.commonPlainQuery("INSERT INTO u VALUES (1)")); }, 1, 1, 1},
        {"a statement that does not compile, so never runs",
         [&] { EXPECT_FALSE(db.commonPlainQuery("UPDATE t SET nothing = 1")); }, 0, 0, 0},
        {"a committed transaction",
         [&] {
             Transaction t(db);
             insert("c");
             t.commit();
         },
         1, 0, 0},
        {"a savepoint rolled back inside a committed transaction",
         [&] {
             // The inner guard is never committed, so its destructor goes back to the savepoint.
             // That adds one undo but does not take back the write already counted for t.
             Transaction outer(db);
             {
                 Transaction inner(db);
                 insert("d");
             }
             outer.commit();
         },
         1, 0, 1},
        {"a rolled-back step",
         [&] {
             // Nothing is written in this step, yet its rollback counts as an undo; endStep must
             // not add another.
             db.beginStep();
             db.rollbackStep();
             db.endStep();
         },
         0, 0, 1},
        {"every row deleted", [&] { ASSERT_TRUE(db.commonPlainQuery("DELETE FROM t")); }, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const quint64 t = db.writesTo("t");
        const quint64 u = db.writesTo("u");
        const quint64 undos = db.undoCount();
        c.run();
        EXPECT_EQ(db.writesTo("t") - t, quint64(c.writesOfT));
        EXPECT_EQ(db.writesTo("u") - u, quint64(c.writesOfU));
        EXPECT_EQ(db.undoCount() - undos, quint64(c.undos));
    }
}

TEST_F(DatabaseQueries, TransactionsNestThroughSavepoints)
{
    {
        Transaction outer(db);
        insert("outer");
        {
            Transaction inner(db);
            EXPECT_EQ(db.transactionDepth(), 2);
            insert("inner rolled back");
        }
        // The inner destructor undid its own savepoint and left the outer transaction open.
        EXPECT_EQ(db.transactionDepth(), 1);
        {
            Transaction inner(db);
            insert("inner kept");
            inner.commit();
        }
        outer.commit();
    }
    auto r = db.commonPlainQuery(QStringLiteral("SELECT v FROM t ORDER BY id"));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->rowCount(), 2);
    EXPECT_EQ(r->rows[0].toString("v"), QStringLiteral("outer"));
    EXPECT_EQ(r->rows[1].toString("v"), QStringLiteral("inner kept"));
    // An inner commit is undone when the outer level rolls back.
    {
        // Destructors run in reverse order: the inner guard, already committed, goes first, then
        // the outer one rolls back everything, the inner row included.
        Transaction outer(db);
        Transaction inner(db);
        insert("gone");
        inner.commit();
    }
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(db.transactionDepth(), 0);
}

TEST_F(DatabaseQueries, RefusedCommitRollsBackAndRaises)
{
    ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)")));
    // A deferred constraint is checked at commit. The child row pointing to the missing parent 42
    // is therefore accepted at first, and the commit is what fails.
    ASSERT_TRUE(db.commonPlainQuery(
        QStringLiteral("CREATE TABLE child (pid INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)")));
    ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("PRAGMA foreign_keys = ON")));
    {
        Transaction t(db);
        insert("lost");
        ASSERT_TRUE(db.commonPlainQuery(QStringLiteral("INSERT INTO child VALUES (42)")));
        // SQLite keeps a transaction open when it refuses its COMMIT. Without a rollback the row
        // would still be counted below, and the next guard could not begin a transaction of its
        // own.
        EXPECT_THROW(t.commit(), DatabaseError);
    }
    EXPECT_EQ(db.transactionDepth(), 0);
    EXPECT_EQ(count(), 0);
    // The connection is usable and outside any transaction.
    Transaction t(db);
    insert("fine");
    t.commit();
    EXPECT_EQ(count(), 1);
}

// A step is one transaction: the records' own transactions are savepoints inside it, and its
// writes reach the file together when it is committed or ended, or not at all when it is
// rolled back. A step whose connection went away has nothing left to commit.
TEST_F(DatabaseQueries, AStepIsOneTransactionAroundTheRecordsOwn)
{
    db.beginStep();
    EXPECT_TRUE(db.isStepOpen());
    insert("rolled back");
    {
        Transaction record(db);
        // The step itself is level 1, so the record's guard is level 2.
        EXPECT_EQ(db.transactionDepth(), 2);
        insert("rolled back too");
        // This merely releases a savepoint; rollbackStep below still undoes the row.
        record.commit();
    }
    db.rollbackStep();
    db.endStep();
    EXPECT_FALSE(db.isStepOpen());
    EXPECT_EQ(db.transactionDepth(), 0);
    EXPECT_EQ(count(), 0);

    db.beginStep();
    insert("committed");
    // Commits at once and closes the step's transaction, so the next insert stands on its own and
    // endStep finds nothing open.
    db.commitStep();
    EXPECT_FALSE(db.isStepOpen());
    insert("outside the step's commit");  // the step goes on, its writes on their own
    db.endStep();
    db.beginStep();
    insert("kept at the end");
    // With no commitStep before it, endStep commits what is still open. Together with the two rows
    // above that makes 3.
    db.endStep();
    EXPECT_EQ(db.transactionDepth(), 0);
    EXPECT_EQ(count(), 3);

    db.beginStep();
    insert("gone with the connection");
    // Closing the connection drops its open transaction, and the row with it. The reopened
    // database must not believe that the step is still running.
    db.dispose();
    ASSERT_TRUE(db.openDatabase());
    EXPECT_FALSE(db.isStepOpen());
    // A Transaction guard throws when its connection went away, as the next test shows; a step
    // passes over it quietly.
    EXPECT_NO_THROW(db.commitStep());
    db.endStep();
    EXPECT_EQ(count(), 3);
}

TEST_F(DatabaseQueries, TransactionOnClosedDatabaseRaises)
{
    db.dispose();
    // The constructor throws, so no guard comes into being and no destructor runs.
    EXPECT_THROW(Transaction t(db), DatabaseError);
    ASSERT_TRUE(db.openDatabase());
    // A guard whose connection went away has nothing left to commit.
    Transaction t(db);
    db.dispose();
    // The caller has to learn that its writes did not reach the file. The guard is destroyed
    // afterwards with no connection open, so its destructor must cope with that too.
    EXPECT_THROW(t.commit(), DatabaseError);
}

// A statement is compiled once per connection and kept: a kept SELECT must not hold its read
// lock (another connection could never write), a failed run must not spoil the next one, no
// value may stay bound from an earlier run, and closing must not meet a kept statement.
TEST(SqlConnection, KeptStatementsAreReadyForTheirNextRunAndNeverHoldTheFile)
{
    const QString path = pathOf(QStringLiteral("kept.db"));
    QString error;
    SqlConnection reader, writer;
    ASSERT_TRUE(reader.open(path, SqlConnection::Mode::Create, {}, &error)) << error.toStdString();
    ASSERT_TRUE(reader.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"), &error));
    ASSERT_TRUE(writer.open(path, SqlConnection::Mode::ReadWrite, {}, &error));
    const SqlStatement insert(QStringLiteral("INSERT INTO t (id, v) VALUES (:id, :v)"), {{":id", 1}, {":v", "a"}});
    const SqlStatement select(QStringLiteral("SELECT v FROM t ORDER BY id"));
    ASSERT_TRUE(reader.execute(insert, &error));
    // Same text, new values: this reuses the statement compiled for the insert before it.
    ASSERT_TRUE(reader.execute(SqlStatement(insert.sql(), {{":id", 2}, {":v", "b"}}), &error));
    ASSERT_TRUE(reader.execute(select, &error));
    // Taken once the insert and the SELECT have both been compiled. The later runs reuse their
    // texts, so the number must stay the same, failed runs included.
    const int kept = reader.cachedStatementCount();

    // The reader's SELECT ran to its end and was reset: the writer may write.
    EXPECT_TRUE(writer.execute(SqlStatement(insert.sql(), {{":id", 3}, {":v", "c"}}), &error)) << error.toStdString();
    // A run that fails (the id is taken) leaves the statement usable.
    EXPECT_FALSE(reader.execute(insert, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("UNIQUE"))) << error.toStdString();
    EXPECT_TRUE(reader.execute(SqlStatement(insert.sql(), {{":id", 4}, {":v", "d"}}), &error));
    // Nothing of an earlier run's values is left bound.
    EXPECT_FALSE(reader.execute(SqlStatement(insert.sql(), {{":id", 5}}), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("No value for parameter :v"))) << error.toStdString();
    const auto rows = reader.execute(select, &error);
    ASSERT_TRUE(rows);
    // Ids 1 to 4: the two refused inserts left no row. The third row comes from the writer, so the
    // kept SELECT really runs again and does not repeat its earlier result.
    ASSERT_EQ(rows->rowCount(), 4);
    EXPECT_EQ(rows->rows[2].toString(QStringLiteral("v")), QStringLiteral("c"));
    EXPECT_EQ(reader.cachedStatementCount(), kept);

    // Beyond the limit the least recently used go; the statements still run.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(reader.execute(SqlStatement(QStringLiteral("SELECT %1 AS n").arg(i)), &error));
    // The loop ran 100 different texts, "SELECT 0 AS n" to "SELECT 99 AS n", and at most 64 may
    // stay. The older SELECT on t is therefore gone and has to be compiled anew by the next run.
    EXPECT_LE(reader.cachedStatementCount(), 64);
    EXPECT_TRUE(reader.execute(select, &error));
    // sqlite3_close refuses a connection that still has prepared statements, so the kept ones must
    // be finalized first.
    EXPECT_TRUE(reader.close(&error)) << error.toStdString();
}
