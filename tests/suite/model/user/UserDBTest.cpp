/*
 * Exercises the life of user.db on real files in the storage folder: building it, opening and
 * checking it, refusing a wrong or damaged one, and recovering from cut installs and left-over
 * journals. The tests drive the one shared UserDB object and look at the result from two sides, by
 * SQL through the open connection and by the bytes and side files on disk. The order of closing
 * matters throughout, because committed rows may still sit in the write-ahead log until the
 * database is closed.
 */
#include "ContentFixture.h"

#include "IdentityAliases.h"
#include "LogCapture.h"
#include "ScopedHook.h"
#include "TestDatabase.h"
#include "suite/model/user/UserDB.h"

#include <QCryptographicHash>

using namespace ContentFixture;

namespace {
// The side files the tests look for are this path with a suffix: .new while installing, -wal for
// the log, -journal for a rollback journal.
QString userPath()
{
    return QDir(AppPaths::storageFolder()).filePath("user.db");
}

QByteArray checksum(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Flattens a result to one string per row, cells joined by '|'. A failed query gives the single
// row "<failed>", so it cannot pass for an empty table in the checks that expect no rows.
QStringList rowsOf(const QString& sql)
{
    QStringList out;
    const auto r = UserDB::it().commonPlainQuery(sql);
    if (!r)
        return {"<failed>"};
    for (const SqlRow& row : r->rows) {
        QStringList cells;
        // NULL is spelled out because toString() would turn it into an empty string, the same as
        // an empty text.
        for (int i = 0; i < row.size(); ++i)
            cells << (row.value(i).isNull() ? QStringLiteral("NULL") : row.value(i).toString());
        out << cells.join('|');
    }
    return out;
}

// The assertion returns from this helper only; the calling test is marked as failed but goes on.
void run(const QString& sql)
{
    ASSERT_TRUE(UserDB::it().commonPlainQuery(sql)) << sql.toStdString();
}
}  // namespace

TEST(UserDB, InstallWritesTheWholeFormat)
{
    UserDB::it().install("ZIRU", "android_MC");
    ASSERT_TRUE(UserDB::it().isOpen());
    EXPECT_FALSE(QFile::exists(userPath() + ".new"));

    // Tables in creation order, and nothing else but the engine's own.
    EXPECT_EQ(rowsOf("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_autoindex%' ORDER BY rowid"),
              (QStringList{"table|version", "table|app_setting", "table|app_state", "table|sqlite_sequence",
                           "table|chapter_set", "table|answer_order", "table|session", "table|question_set",
                           "table|question_history", "table|metadata", "table|question_metadata",
                           "table|question_reference"}));
    // cid|name|type|notnull|default|pk of every column.
    const std::vector<std::pair<QString, QStringList>> columns = {
        {"version", {"0|schema|INTEGER|1|NULL|0"}},
        {"app_setting", {"0|setting_key|TEXT|0|NULL|1", "1|setting_value|TEXT|0|NULL|0"}},
        {"app_state",
         {"0|id|INTEGER|0|NULL|1", "1|ordinal|INTEGER|0|NULL|0", "2|state|VARCHAR(50)|0|NULL|0",
          "3|command|VARCHAR(50)|0|NULL|0"}},
        {"chapter_set",
         {"0|session_id|INTEGER|1|NULL|1", "1|chapter_id|INTEGER|1|NULL|2", "2|ordinal|INTEGER|0|NULL|0"}},
        {"answer_order",
         {"0|session_id|INTEGER|1|NULL|1", "1|question_id|INTEGER|1|NULL|2", "2|answer_id|INTEGER|1|NULL|3",
          "3|ordinal|INTEGER|0|NULL|0"}},
        {"session",
         {"0|id|INTEGER|0|NULL|1", "1|app_type|VARCHAR(50)|0|NULL|0", "2|start_time|NUMERIC|0|NULL|0",
          "3|finish_time|NUMERIC|0|0|0"}},
        {"question_set",
         {"0|session_id|INTEGER|1|NULL|1", "1|question_id|INTEGER|1|NULL|2", "2|ordinal|INTEGER|0|NULL|0",
          "3|last_update|NUMERIC|0|NULL|0", "4|total_seconds|INTEGER|0|0|0", "5|answer_id|INTEGER|1|NULL|0"}},
        {"question_history",
         {"0|session_id|INTEGER|1|NULL|1", "1|question_id|INTEGER|1|NULL|2", "2|ordinal|INTEGER|0|NULL|0",
          "3|last_update|NUMERIC|0|NULL|0", "4|total_seconds|INTEGER|0|NULL|0", "5|answer_id|INTEGER|1|NULL|0"}},
        {"metadata", {"0|id|INTEGER|0|NULL|1", "1|tag_name|TEXT|0|NULL|0"}},
        {"question_metadata",
         {"0|question_id|INTEGER|1|NULL|1", "1|metadata_id|INTEGER|1|NULL|2", "2|data_value|TEXT|0|NULL|0"}},
        {"question_reference",
         {"0|question_id|INTEGER|0|NULL|1", "1|chapter_id|INTEGER|1|NULL|0", "2|question_type_id|INTEGER|1|NULL|0"}},
    };
    // The expected "1|chapter_id|INTEGER|1|NULL|2" reads: column 1, may not be null, no default,
    // second part of the primary key. A last figure of 0 means the column is not in the key.
    for (const auto& [table, expected] : columns)
        EXPECT_EQ(rowsOf("PRAGMA table_info(" + table + ")"), expected) << table.toStdString();
    // SQLite makes sqlite_sequence along with the first AUTOINCREMENT table, which is why it
    // follows app_state in the list above. In these three tables the id of a deleted row is not
    // given out again.
    EXPECT_EQ(rowsOf("SELECT name FROM sqlite_master WHERE sql LIKE '%AUTOINCREMENT%' ORDER BY rowid"),
              (QStringList{"app_state", "session", "metadata"}));
    // The automatic indexes are left out since SQLite makes them itself for primary keys such as
    // (session_id, question_id).
    EXPECT_EQ(rowsOf("SELECT name FROM sqlite_master WHERE type IN ('index', 'trigger', 'view') "
                     "AND name NOT LIKE 'sqlite_autoindex%'"),
              QStringList{});
    // No table declares a foreign key, so the engine does not remove dependent rows: deleting a
    // session leaves its question_set rows to the calling code.
    for (const auto& [table, unused] : columns)
        EXPECT_EQ(rowsOf("PRAGMA foreign_key_list(" + table + ")"), QStringList{}) << table.toStdString();

    EXPECT_EQ(rowsOf("SELECT * FROM version"), QStringList{"1"});
    EXPECT_EQ(rowsOf("SELECT * FROM metadata"), QStringList{"1|State"});
    EXPECT_EQ(rowsOf("SELECT * FROM app_setting ORDER BY rowid"), (QStringList{"SKU|ZIRU", "App|android_MC"}));
    for (const char* empty : {"app_state", "chapter_set", "answer_order", "session", "question_set", "question_history",
                              "question_metadata", "question_reference"})
        EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM %1").arg(empty)), QStringList{}) << empty;
    // SQLite settles the page size when the database is first written, so it has to be set before
    // the first table is created.
    EXPECT_EQ(rowsOf("PRAGMA page_size"), QStringList{"2048"});
}

TEST(UserDB, SecondStartOnlyOpensAndChecks)
{
    UserDB::it().install("DOV", "android_RN");
    // A marker row: it would be gone if the second install built the file anew.
    run("INSERT INTO app_setting VALUES ('fontSize', 'Large')");
    // The capture starts after the first install, whose own messages would otherwise be found.
    LogCapture log;
    UserDB::it().install("DOV", "android_RN");
    EXPECT_FALSE(log.contains("Creating "));
    UserDB::it().open("DOV", "android_RN");
    EXPECT_TRUE(UserDB::it().isOpen());
    EXPECT_EQ(rowsOf("SELECT setting_value FROM app_setting WHERE setting_key = 'fontSize'"), QStringList{"Large"});
}

TEST(UserDB, FailedChecksCloseAndKeepTheFile)
{
    // One way for the checks to fail: an optional statement that alters a good DOV / android_MC
    // file, then the names to open it with. With a null change the file is intact and only the
    // names differ.
    struct Case {
        const char* change;
        const char* sku;
        const char* app;
        const AppErrorIdentity* error;
    };
    // The app name is compared with its case: "Android_MC" does not match the stored "android_MC".
    const std::vector<Case> cases = {
        {nullptr, "ZIRU", "android_MC", Err::MISMATCHED_SKU},
        {nullptr, "DOV", "android_SA", Err::MISMATCHED_APP},
        {nullptr, "DOV", "Android_MC", Err::MISMATCHED_APP},
        {"DELETE FROM app_setting WHERE setting_key = 'App'", "DOV", "android_MC", Err::MISSING_APP},
        {"DELETE FROM app_setting WHERE setting_key = 'SKU'", "DOV", "android_MC", Err::MISSING_SKU},
        // A table of the schema missing: the file passes the quick check, but every step that
        // needs the table would fail; it cannot be used, like a damaged file.
        {"DROP TABLE app_setting", "DOV", "android_MC", Err::USER_DB_DAMAGED},
        {"DROP TABLE app_state", "DOV", "android_MC", Err::USER_DB_DAMAGED},
    };
    for (const Case& c : cases) {
        // install() only opens and checks a file that exists, so the altered file of the case
        // before has to go first.
        QFile::remove(userPath());
        UserDB::it().install("DOV", "android_MC");
        if (c.change)
            run(QString::fromLatin1(c.change));
        // Closing writes the log back into user.db, so the checksum taken next covers the change
        // as well.
        UserDB::it().close();
        const QByteArray before = checksum(userPath());
        // A missing table is noticed while opening; missing or different SKU and App values are
        // found by the validation that follows.
        const QString location = c.error == Err::USER_DB_DAMAGED ? "UserDB:open" : "UserDB:validateDatabase";
        expectError([&] { UserDB::it().open(c.sku, c.app); }, location, c.error, {userPath()});
        EXPECT_FALSE(UserDB::it().isOpen());
        // install() over a file that fails its checks neither rebuilds nor deletes it.
        expectError([&] { UserDB::it().install(c.sku, c.app); }, location, c.error, {userPath()});
        EXPECT_FALSE(UserDB::it().isOpen());
        // Compared after both the failed open and the failed install, so it covers the two of
        // them.
        EXPECT_EQ(checksum(userPath()), before) << c.error->name().toStdString();
    }
}

TEST(UserDB, MissingOrUnreadableFileFailsToOpen)
{
    expectError([] { UserDB::it().open("DOV", "android_MC"); }, "UserDB:open", Err::OPEN_DATABASE_FAILED, {userPath()});
    // SQLite can create a missing file when it opens a database; open() must not leave an empty
    // one behind, which a later install would take for an existing file.
    EXPECT_FALSE(QFile::exists(userPath()));
    {
        QFile f(userPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x5a'));
    }
    const QByteArray before = checksum(userPath());
    // Bytes that are no database are a damaged file, to be set aside.
    expectError([] { UserDB::it().install("DOV", "android_MC"); }, "UserDB:open", Err::USER_DB_DAMAGED, {userPath()});
    EXPECT_EQ(checksum(userPath()), before);
}

TEST(UserDB, InterruptedInstallLeavesNoFile)
{
    for (int step : {0, 6, 14}) {
        // The hook is called with the number of the install step and throws at the chosen one. It
        // is undone at the end of each round, so the install after the loop runs through.
        ScopedHook cut(&UserDB::setInstallStepHook, [step](int at) {
            if (at == step)
                throw std::runtime_error("power cut");
        });
        EXPECT_THROW(UserDB::it().install("DOV", "android_MC"), std::runtime_error);
        EXPECT_FALSE(QFile::exists(userPath())) << step;
        EXPECT_FALSE(QFile::exists(userPath() + ".new")) << step;
        EXPECT_FALSE(UserDB::it().isOpen());
    }
    // The same object installs normally afterwards: the cut attempts left nothing behind in it
    // either.
    UserDB::it().install("DOV", "android_MC");
    EXPECT_EQ(rowsOf("SELECT * FROM app_setting ORDER BY rowid"), (QStringList{"SKU|DOV", "App|android_MC"}));
}

TEST(UserDB, LeftoverOfACrashedInstallIsReplaced)
{
    {
        // The inner block closes the file, so its bytes are on disk before install() meets them.
        QFile f(userPath() + ".new");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a database");
    }
    UserDB::it().install("DOV", "android_MC");
    EXPECT_TRUE(UserDB::it().isOpen());
    EXPECT_FALSE(QFile::exists(userPath() + ".new"));
}

TEST(UserDB, UncreatableFileGivesCreateError)
{
    // A folder in the way of the temporary file.
    QDir().mkpath(userPath() + ".new/blocked");
    // The folder has a child, so it can be removed neither as a file nor as an empty folder, and
    // the temporary file cannot be made.
    expectError([] { UserDB::it().install("DOV", "android_MC"); }, "UserDB:install", Err::CREATE_DATABASE_FAILED);
    EXPECT_FALSE(QFile::exists(userPath()));
}

TEST(UserDB, ReinstallStartsAfresh)
{
    UserDB::it().install("DOV", "android_MC");
    run("INSERT INTO session (app_type, start_time) VALUES ('jrvosket', 1)");
    // open() would refuse these names with a mismatch error; reinstall() replaces the file instead
    // of checking it.
    UserDB::it().reinstall("ZIRU", "android_SA");
    EXPECT_EQ(rowsOf("SELECT * FROM session"), QStringList{});
    EXPECT_EQ(rowsOf("SELECT * FROM app_setting ORDER BY rowid"), (QStringList{"SKU|ZIRU", "App|android_SA"}));
}

// A file an earlier version wrote keeps a rollback journal beside it. Its first opening plays
// back a journal a cut commit left (before the file turns to the write-ahead log), removes a
// spent one, and the file keeps what was committed and nothing of a cut commit.
TEST(UserDB, AnEarlierVersionsFileTurnsToTheLogWithNothingOfACutCommit)
{
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "a journal a cut commit left" : "a spent journal");
        QFile::remove(userPath());
        UserDB::it().install("DOV", "android_MC");
        UserDB::it().close();
        {
            TestDatabase old(userPath());
            ASSERT_TRUE(old.openDatabase());
            // This takes the file out of write-ahead logging. With PERSIST, SQLite ends a commit
            // by overwriting the journal's header instead of deleting the file, so a spent journal
            // remains.
            ASSERT_TRUE(old.commonPlainQuery("PRAGMA journal_mode = PERSIST"));
            ASSERT_TRUE(old.commonPlainQuery("INSERT INTO app_setting VALUES ('committed', 'kept')"));
            if (cut) {
                // Few pages in memory: the transaction's changes reach the file before its commit.
                ASSERT_TRUE(old.commonPlainQuery("PRAGMA cache_size = 10"));
                ASSERT_TRUE(old.commonPlainQuery("BEGIN"));
                // Each value is 400 hex digits, so the 200 rows come to 80,000 characters, about
                // 39 pages of 2048 bytes. The 10 cached pages cannot hold that, and SQLite has to
                // write uncommitted pages to the file.
                for (int i = 0; i < 200; ++i)
                    ASSERT_TRUE(old.commonPlainQuery(
                        QStringLiteral("INSERT INTO app_setting VALUES ('cut %1', hex(randomblob(200)))").arg(i)));
                // A kill at this moment leaves these two files.
                for (const QString& suffix : {QString(), QStringLiteral("-journal")}) {
                    // QFile::copy() does not overwrite, so an old copy must be removed first.
                    QFile::remove(userPath() + ".cut" + suffix);
                    ASSERT_TRUE(QFile::copy(userPath() + suffix, userPath() + ".cut" + suffix));
                }
                // Restores the live file; only the two copies keep the state of the cut commit.
                ASSERT_TRUE(old.commonPlainQuery("ROLLBACK"));
            }
            // This connection must be gone before the files are exchanged and UserDB opens them.
            old.dispose();
        }
        if (cut) {
            // Equal sums would mean that no uncommitted page reached the file, and playing the
            // journal back would then prove nothing.
            ASSERT_NE(checksum(userPath() + ".cut"), checksum(userPath())) << "the cut commit reached the file";
            for (const QString& suffix : {QString(), QStringLiteral("-journal")}) {
                QFile::remove(userPath() + suffix);
                ASSERT_TRUE(QFile::rename(userPath() + ".cut" + suffix, userPath() + suffix));
            }
        }
        // Both rounds need a journal with content here: the spent one with its header cleared, or
        // the live one of the cut commit.
        ASSERT_TRUE(QFileInfo(userPath() + "-journal").size() > 0);
        UserDB::it().open("DOV", "android_MC");
        EXPECT_EQ(rowsOf("PRAGMA journal_mode"), QStringList{"wal"});
        EXPECT_FALSE(QFile::exists(userPath() + "-journal"));
        EXPECT_EQ(rowsOf("PRAGMA integrity_check"), QStringList{"ok"});
        EXPECT_EQ(rowsOf("SELECT setting_value FROM app_setting WHERE setting_key = 'committed'"), QStringList{"kept"});
        EXPECT_EQ(rowsOf("SELECT count(*) FROM app_setting WHERE setting_key LIKE 'cut %'"), QStringList{"0"});
        UserDB::it().close();
        EXPECT_FALSE(QFile::exists(userPath() + "-wal")) << "written back and removed on closing";
    }
}

// A log or journal with no user.db beside it (the file removed by hand) was played into the
// new file the next install built, which then read as damaged or as someone else's progress.
TEST(UserDB, ALogLeftWithoutItsFileIsRemovedBeforeTheNewOneIsBuilt)
{
    UserDB::it().install("DOV", "android_MC");
    run("INSERT INTO session (app_type, start_time) VALUES ('jrvosket', 1)");
    const QString kept = userPath() + ".kept";
    QFile::remove(kept);
    // Copied while the database is open, because closing writes the log back and removes it. The
    // copy holds the session row just inserted.
    ASSERT_TRUE(QFile::copy(userPath() + "-wal", kept));
    UserDB::it().close();
    QFile::remove(userPath());
    ASSERT_TRUE(QFile::rename(kept, userPath() + "-wal"));
    // Opening for writing creates an empty journal; the temporary object closes it at once.
    ASSERT_TRUE(QFile(userPath() + "-journal").open(QIODevice::WriteOnly));
    LogCapture log;
    UserDB::it().install("DOV", "android_MC");
    EXPECT_TRUE(log.contains("left without its database"));
    EXPECT_EQ(rowsOf("PRAGMA quick_check"), QStringList{"ok"});
    // A row here would have come from the old log, as the new file never had a session.
    EXPECT_EQ(rowsOf("SELECT * FROM session"), QStringList{});
    EXPECT_FALSE(QFile::exists(userPath() + "-journal"));
}

// A new file keyed with the key derived here rather than by the engine: it must open like any
// other under the engine's own derivation of the build's key, each new file with a salt of its own.
TEST(UserDB, NewFileOpensWithTheBuildsKeyAndItsOwnSalt)
{
    QByteArray salts[2];
    for (QByteArray& salt : salts) {
        QFile::remove(userPath());
        UserDB::it().install("DOV", "android_MC");
        run("INSERT INTO app_setting VALUES ('fontSize', 'Large')");
        UserDB::it().close();
        // Opening the closed file again makes the engine derive the key itself, from the salt
        // stored in the file.
        UserDB::it().open("DOV", "android_MC");
        EXPECT_EQ(rowsOf("SELECT setting_value FROM app_setting WHERE setting_key = 'fontSize'"), QStringList{"Large"});
        UserDB::it().close();
        QFile f(userPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The salt is the first 16 bytes of the file. An unkeyed SQLite file begins there with the
        // same fixed text in every database, so two such files would fail the comparison below.
        salt = f.read(16);
        EXPECT_EQ(QFileInfo(userPath()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions{});
    }
    EXPECT_NE(salts[0], salts[1]);
}
