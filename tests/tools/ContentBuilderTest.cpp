/*
 * Tests the content build from three sides: the content databases the build installed, the db-dump
 * and content-builder programs run as child processes, and the source reader and writer called in
 * this process. What was written is read back through a small read-only database class, or through
 * the app's own data classes once the install folder points at the new file. The tests share the
 * process-wide path settings and the ContentDB and UserDB singletons, so each one sets the folder
 * and opens the database it needs. Files they write go under the storage folder, while the build's
 * installed files are only read.
 */
#include "ContentSource.h"
#include "ContentWriter.h"
#include "SyntheticGuide.h"

#include "AppError.h"
#include "BrokenFiles.h"
#include "BuildSettings.h"
#include "TestPaths.h"
#include "model/DatabaseBase.h"
#include "model/SqlConnection.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/AcronymSet.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/content/QuestionFingerprint.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/model/user/UserDB.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// Opens a database file by its path through the app's database base, so that registration values
// can be checked without ContentDB, which finds its file by the install folder. It opens read-only
// because it is also used on the build's own files.
class Reader : public DatabaseBase {
public:
    using DatabaseBase::DatabaseBase;
    bool open() { return openDatabase(Access::ReadOnly); }
    QString registration(const QString& key)
    {
        const auto r = commonPreparedQuery(
            SqlStatement("SELECT reg_value FROM registration WHERE reg_key = :k", {{":k", key}}));
        // A failed query and a missing key both give an empty string, so a comparison with an
        // expected name fails in either case instead of reading a row that is not there.
        return r && r->hasRows() ? r->first().toString("reg_value") : QString();
    }
};

// Each pair is an app's install folder and the App value registered in its content. The value does
// not identify the folder: jrvosket and jrvtemric both register android_MC.
const std::vector<std::pair<QString, QString>> APPS = {
    {"jrvsuite", "android_suite"}, {"jrvnalve", "android_RN"},  {"jrvbresk", "android_SA"},
    {"jrvosket", "android_MC"},    {"jrvtemric", "android_MC"},
};

QString fixtureSource()
{
    return TestPaths::sourceDir() + "/tests/fixtures/content";
}

// Gives a path only. Neither the file nor the folders in a nested name such as "killed/user.db"
// are made here.
QString scratch(const QString& name)
{
    return QDir(AppPaths::storageFolder()).filePath(name);
}

// The content of a chosen edition, kept beside the share folder: DOV and jrvosket give
// ../content/DOV/jrvosket/content.db. The share folder itself holds just the edition of this
// build.
QString contentFile(const QString& sku, const QString& appType)
{
    return QDir(TestPaths::shareDir()).filePath("../content/" + sku + "/" + appType + "/content.db");
}

// Writes a guide folder with the given index and chapter files.
QString writeSource(const QString& index, const std::vector<std::pair<QString, QString>>& files)
{
    const QString dir = scratch("source");
    // The folder is shared by all callers, so a chapter file left by an earlier case must not
    // satisfy the next index. The chapters folder is then made first, since opening a file for
    // writing does not create its folder.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir + "/chapters");
    auto put = [&](const QString& name, const QString& text) {
        QFile f(dir + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    };
    put("guide.json", index);
    for (const auto& [name, text] : files)
        put(name, text);
    return dir;
}

// The smallest index with the three question types and one chapter. Test cases derive faulty
// indexes by replacing "Single-Answer" or "chapters/a.json" in this text, so those spellings must
// stay as they are here.
const QString INDEX = R"({"title": "t", "questionTypes": [
  {"id": 1, "name": "ReviewNotes", "abbr": "RN", "description": ""},
  {"id": 2, "name": "Single-Answer", "abbr": "SA", "description": ""},
  {"id": 3, "name": "Multiple-Choice", "abbr": "MC", "description": ""}],
  "chapters": ["chapters/a.json"]})";
}  // namespace

TEST(BuiltContent, EveryInstallFolderHasContentOfBothEditions)
{
    for (const auto& [appType, dbApp] : APPS) {
        const QString installed = QDir(TestPaths::shareDir()).filePath(appType + "/content.db");
        Reader db(installed);
        ASSERT_TRUE(db.open()) << installed.toStdString();
        EXPECT_EQ(db.registration("SKU"), BuildSettings::sku());
        EXPECT_EQ(db.registration("App"), dbApp);
        // Both editions are checked whichever one this build installs.
        for (const QString sku : {"DOV", "ZIRU"}) {
            Reader edition(contentFile(sku, appType));
            ASSERT_TRUE(edition.open()) << sku.toStdString() << " " << appType.toStdString();
            EXPECT_EQ(edition.registration("SKU"), sku);
            EXPECT_EQ(edition.registration("App"), dbApp);
        }
        // Plain SQLite (no key) cannot read it.
        SqlConnection plain;
        QString error;
        // Opening is expected to succeed even without the key, because SQLite does not read the
        // file's pages until a statement needs them. The failure shows at the first SELECT.
        ASSERT_TRUE(plain.open(installed, SqlConnection::Mode::ReadOnly, {}, &error));
        EXPECT_FALSE(plain.execute(SqlStatement("SELECT * FROM sqlite_master"), &error));
    }
    // The command-line shell is optional on the machine; without it this last check is skipped.
    const QString cli = QStandardPaths::findExecutable("sqlite3");
    if (!cli.isEmpty()) {
        QProcess p;
        p.start(cli, {QDir(TestPaths::shareDir()).filePath("jrvosket/content.db"), "SELECT * FROM chapter"});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_NE(p.exitCode(), 0);
        // The exit code alone would also be non-zero for a missing table; this message shows that
        // the file itself was not recognised.
        EXPECT_TRUE(p.readAllStandardError().contains("not a database"));
    }
}

TEST(DbDump, PrintsSchemaAndRows)
{
    QProcess p;
    p.start(TestPaths::binDir() + "/db-dump", {QDir(TestPaths::shareDir()).filePath("jrvosket/content.db")});
    // A program that could not be started also returns false here, so the exit code and output
    // below are read only after a real run.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(text.contains("CREATE TABLE registration (reg_key TEXT PRIMARY KEY, reg_value TEXT);"));
    EXPECT_TRUE(text.contains("CREATE TABLE question ("));
    EXPECT_TRUE(text.contains("INSERT INTO \"registration\" VALUES('App','android_MC');"));
    EXPECT_TRUE(text.contains("INSERT INTO \"question_type\" VALUES(3,'Multiple-Choice',"));
    // The closing COMMIT shows that the dump ran to its end and did not stop after the tables
    // checked above.
    EXPECT_TRUE(text.trimmed().endsWith("COMMIT;"));

    // A user.db, with the engine's own sequence table among the rows.
    UserDB::it().install("DOV", "android_MC");
    // The doubled quote is SQL's escape, so the stored text is it's, and the dump has to double it
    // again. The id column is left out, so the engine numbers the row 1 and notes that number in
    // sqlite_sequence.
    ASSERT_TRUE(
        UserDB::it().commonPlainQuery("INSERT INTO app_state (ordinal, state, command) VALUES (0, 'it''s', NULL)"));
    UserDB::it().close();
    QProcess user;
    user.start(TestPaths::binDir() + "/db-dump", {UserDB::it().filePath()});
    ASSERT_TRUE(user.waitForFinished(30000));
    const QString userText = QString::fromUtf8(user.readAllStandardOutput());
    EXPECT_EQ(user.exitCode(), 0);
    EXPECT_TRUE(userText.contains("CREATE TABLE question_reference ("));
    EXPECT_TRUE(userText.contains("INSERT INTO \"app_setting\" VALUES('SKU','DOV');"));
    EXPECT_TRUE(userText.contains("INSERT INTO \"app_state\" VALUES(1,0,'it''s',NULL);"));
    EXPECT_TRUE(userText.contains("INSERT INTO \"sqlite_sequence\" VALUES('app_state',1);"));
    // SQLite reserves names that begin with sqlite_ and makes this table itself, so a dump that
    // tried to create it could not be replayed. Its rows can still be inserted.
    EXPECT_FALSE(userText.contains("CREATE TABLE sqlite_sequence"));

    // A user.db a killed app left with its write-ahead log: the rows the log holds are
    // printed, and neither file is changed nor a -shm file made beside them.
    UserDB::it().install("DOV", "android_MC");
    ASSERT_TRUE(UserDB::it().commonPlainQuery("INSERT INTO app_setting VALUES ('only in', 'the log')"));
    // The database is still open here on purpose: closing the last connection would normally move
    // the log into the main file and remove it. A log with content proves that the copy below is
    // of the state a killed app leaves.
    ASSERT_TRUE(QFileInfo(UserDB::it().filePath() + "-wal").size() > 0);
    // A folder of its own, so that the listing at the end shows just what belongs to this
    // database.
    ASSERT_TRUE(QDir().mkpath(scratch("killed")));
    const QString killed = scratch("killed/user.db");
    // QFile::copy does not overwrite, so leftovers of an earlier run would make the copies fail.
    QFile::remove(killed);
    QFile::remove(killed + "-wal");
    ASSERT_TRUE(QFile::copy(UserDB::it().filePath(), killed));
    // SQLite finds a log by the database's name with -wal added, so the copy must be renamed along
    // with its database.
    ASSERT_TRUE(QFile::copy(UserDB::it().filePath() + "-wal", killed + "-wal"));
    UserDB::it().close();
    const QByteArray fileBefore = BrokenFiles::digest(killed);
    const QByteArray logBefore = BrokenFiles::digest(killed + "-wal");
    QProcess logged;
    logged.start(TestPaths::binDir() + "/db-dump", {killed});
    ASSERT_TRUE(logged.waitForFinished(30000));
    EXPECT_EQ(logged.exitCode(), 0) << logged.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(logged.readAllStandardOutput())
                    .contains("INSERT INTO \"app_setting\" VALUES('only in','the log');"));
    EXPECT_EQ(BrokenFiles::digest(killed), fileBefore);
    EXPECT_EQ(BrokenFiles::digest(killed + "-wal"), logBefore);
    // The listing is sorted by name and must match exactly, so a -shm file or any other extra file
    // fails it.
    EXPECT_EQ(QDir(scratch("killed")).entryList(QDir::Files), QStringList({"user.db", "user.db-wal"}));

    QProcess missing;
    missing.start(TestPaths::binDir() + "/db-dump", {scratch("nothing.db")});
    ASSERT_TRUE(missing.waitForFinished(30000));
    EXPECT_EQ(missing.exitCode(), 1);
    // SQLite can create a missing database when it opens one, so a mistyped path must end in an
    // error and leave no empty file behind.
    EXPECT_FALSE(QFile::exists(scratch("nothing.db")));
}

TEST(ContentBuilder, FixtureSourceGivesTheIdsOfTheFormat)
{
    const QString out = scratch("install/content.db");
    const auto counts = ContentWriter::write(ContentSource::read(fixtureSource()), out, "ZIRU", "android_MC");
    EXPECT_EQ(counts.chapters, 2);
    EXPECT_EQ(counts.questions, 9);
    EXPECT_EQ(counts.acronyms, 3);
    // ContentDB is given no path, so the install folder must point at the new file before it
    // opens, with the same edition and app the file was written for.
    AppPaths::setInstallFolder(scratch("install"));
    ContentDB::it().open("ZIRU", "android_MC");

    const auto chapters = ChapterData::fetchAll();
    ASSERT_EQ(chapters.size(), 2);
    // The flags of a chapter are combined by bits: 56 for the first chapter, 192 for the second.
    EXPECT_EQ(chapters[0].testable(), 8 | 16 | 32);
    EXPECT_EQ(chapters[1].testable(), 64 | 128);
    EXPECT_EQ(chapters[1].title(), "Beta");
    // Per chapter: notes, cards, multiple choice; qid per type over the guide.
    struct Expected {
        int id;
        const QuestionTypeIdentity* type;
        int chapter;
        int qid;
        const char* qnum;
    };
    // Three numberings run side by side. Question 6 is the third note of the guide but the first
    // of chapter 2, so its qid is 3 and its qnum "1"; question 8 is the third card and the second
    // in its chapter, so it has 3 and "2".
    const std::vector<Expected> questions = {
        {1, QuestionTypeIdentity::REVIEWNOTE, 1, 1, "1"},      {2, QuestionTypeIdentity::REVIEWNOTE, 1, 2, "2"},
        {3, QuestionTypeIdentity::SINGLE_ANSWER, 1, 1, "1"},   {4, QuestionTypeIdentity::MULTIPLE_CHOICE, 1, 1, "1"},
        {5, QuestionTypeIdentity::MULTIPLE_CHOICE, 1, 2, "2"}, {6, QuestionTypeIdentity::REVIEWNOTE, 2, 3, "1"},
        {7, QuestionTypeIdentity::SINGLE_ANSWER, 2, 2, "1"},   {8, QuestionTypeIdentity::SINGLE_ANSWER, 2, 3, "2"},
        {9, QuestionTypeIdentity::MULTIPLE_CHOICE, 2, 3, "1"},
    };
    for (const Expected& e : questions) {
        const QuestionData q = QuestionData::fetchById(e.id);
        EXPECT_EQ(q.questionType(), e.type) << e.id;
        EXPECT_EQ(q.chapterId(), e.chapter) << e.id;
        EXPECT_EQ(q.qid(), e.qid) << e.id;
        EXPECT_EQ(q.questionNum(), e.qnum) << e.id;
    }
    EXPECT_EQ(QuestionData::fetchById(2).pageRef(), "");
    const QuestionData mc = QuestionData::fetchById(4);
    ASSERT_EQ(mc.distractors().size(), 4);
    // The source gives the solution as an index into the answers, while the database holds the id
    // of the answer row; index 1 must lead to the second answer.
    EXPECT_EQ(mc.solutionId(), mc.distractors()[1].answerId());
    EXPECT_EQ(mc.distractors()[1].answer(), "<p>Safety</p>");
    EXPECT_EQ(QuestionData::fetchById(5).distractors().size(), 3);
    // A card's one answer is its back; no solution row.
    const auto back = AnswerData::fetchByQuestionId(3);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].answer(), "<p>The wearer.</p>");
    EXPECT_EQ(back[0].ordinal(), 0);
    // Acronyms merged over the chapters, a repeated one kept once.
    const auto map = AcronymSet::it().acroMap();
    // The keys come sorted by name, not by id: ETA stands first here yet has id 3 below.
    EXPECT_EQ(map.keys(), (QStringList{"ETA", "PPE", "SOP"}));
    // The lookup ignores letter case, and the definition comes back in parts, the second with its
    // leading space kept.
    EXPECT_EQ(AcronymData::fetchByName("sop").definition(),
              (QStringList{"Standard operating procedure", " The written way a task is done"}));
    EXPECT_EQ(AcronymData::fetchById(3).name(), "ETA");

    // The fingerprint of the questions, in id order, for the app's question copy to compare.
    QuestionFingerprint print;
    // The id order comes from the table above, so rows added there must keep their ids ascending.
    for (const Expected& e : questions)
        print.add(e.id, e.chapter, QuestionTypeSet::it().fetchByIdentity(e.type)->typeId());
    Reader db(out);
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.registration(QuestionFingerprint::registrationKey()), print.result());
}

TEST(ContentBuilder, BadSourceNamesFileAndItem)
{
    // Valid in itself, with the least number of answers allowed. The cases with a faulty index use
    // it, so that the index is their only fault.
    const QString good = R"({"cnum": "1", "title": "A", "testable": ["E4"], "multipleChoice": [
        {"qnum": "1", "question": "q", "answers": ["a", "b"], "solution": 0}]})";
    struct Case {
        QString index;
        QString chapter;
        const char* message;
    };
    // Each case has one fault, and its message is the expected start of the error: the file, then
    // the item counted from 0. With four answers the valid solutions are 0 to 3, so 4 is the first
    // one refused.
    const std::vector<Case> cases = {
        {INDEX, "{ not json", "chapters/a.json: invalid JSON"},
        {INDEX, R"({"title": "A", "testable": []})", "chapters/a.json: 'cnum' is missing"},
        {INDEX, R"({"cnum": "1", "title": "A", "testable": ["E10"]})", "chapters/a.json: testable[0]: must be one of"},
        {INDEX, R"({"cnum": "1", "title": "A", "testable": [], "notes": [{"qnum": "1"}]})",
         "chapters/a.json: notes[0]: 'html' is missing"},
        {INDEX, R"({"cnum": "1", "title": "A", "testable": [], "multipleChoice": [
            {"qnum": "1", "question": "q", "answers": ["a", "b", "c", "d"], "solution": 4}]})",
         "chapters/a.json: multipleChoice[0]: 'solution' must be an index into 'answers' (0..3)"},
        {INDEX, R"({"cnum": "1", "title": "A", "testable": [], "multipleChoice": [
            {"qnum": "1", "question": "q", "answers": ["a"], "solution": 0}]})",
         "chapters/a.json: multipleChoice[0]: 'answers' needs at least two answers"},
        {INDEX, R"({"cnum": "1", "title": "A", "testable": [], "flashCards": [
            {"qnum": "1", "question": "q", "answer": "a"}, {"qnum": "1", "question": "r", "answer": "b"}]})",
         "chapters/a.json: flashCards[1]: qnum \"1\" is used twice"},
        {INDEX, R"({"cnum": "1", "title": "A", "testable": [], "acronyms": [
            {"acro": "ABC", "definition": "x"}, {"acro": "abc", "definition": "y"}]})",
         "chapters/a.json: acronyms[1]: \"abc\" differs from \"ABC\" only in letter case"},
        {QString(INDEX).replace("Single-Answer", "Flash"), good,
         "guide.json: questionTypes: no type named \"Single-Answer\""},
        {QString(INDEX).replace("chapters/a.json", "../a.json"), good, "guide.json: chapters[0]: must be a file name"},
        {QString(INDEX).replace("chapters/a.json", "chapters/none.json"), good, "chapters/none.json: cannot be read"},
    };
    for (const Case& c : cases) {
        const QString dir = writeSource(c.index, {{"chapters/a.json", c.chapter}});
        try {
            ContentWriter::write(ContentSource::read(dir), scratch("bad.db"), "DOV", "android_MC");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(c.message)))
                << e.what() << "\n  expected: " << c.message;
        }
        // A refused source must leave no output. All cases share this path, so a file left by one
        // would fail the later ones too.
        EXPECT_FALSE(QFile::exists(scratch("bad.db")));
    }
    // The good chapter itself builds.
    const QString dir = writeSource(INDEX, {{"chapters/a.json", good}});
    // Without this, the index cases above could be refused for a fault in the chapter they share.
    EXPECT_EQ(ContentWriter::write(ContentSource::read(dir), scratch("good.db"), "DOV", "android_MC").questions, 1);
}

TEST(ContentBuilder, CommandLine)
{
    const QString exe = TestPaths::binDir() + "/content-builder";
    QProcess synthetic;
    synthetic.start(exe,
                    {"--synthetic", "3x4", "--out", scratch("s/content.db"), "--sku", "DOV", "--app", "android_SA"});
    ASSERT_TRUE(synthetic.waitForFinished(60000));
    EXPECT_EQ(synthetic.exitCode(), 0) << synthetic.readAllStandardError().toStdString();
    // 3x4 means three chapters with four questions of each of the three types: 3 * 4 * 3 = 36. A
    // card has one answer, a multiple choice four and a note none, so there are 3 * 4 * (1 + 4) =
    // 60 answers.
    EXPECT_TRUE(synthetic.readAllStandardOutput().contains("3 chapters, 36 questions, 60 answers, 6 acronyms"));
    Reader db(scratch("s/content.db"));
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.registration("App"), "android_SA");

    // In turn: an edition in lower case, an app name that is not accepted, and no input, neither a
    // source nor a synthetic size. Such wrong arguments end with exit code 2 before any file is
    // written.
    for (const QStringList& bad :
         {QStringList{"--source", fixtureSource(), "--out", scratch("x.db"), "--sku", "dov", "--app", "android_MC"},
          QStringList{"--source", fixtureSource(), "--out", scratch("x.db"), "--sku", "DOV", "--app", "android_FE"},
          QStringList{"--out", scratch("x.db"), "--sku", "DOV", "--app", "android_MC"}}) {
        QProcess p;
        p.start(exe, bad);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 2) << bad.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(scratch("x.db")));
    }
}

TEST(ContentBuilder, SyntheticGuideAtBenchmarkSize)
{
    const auto guide = SyntheticGuide::make(20, 500);
    const auto counts = ContentWriter::write(guide, scratch("big/content.db"), "DOV", "android_MC");
    // 30000 questions and 50000 answers, by the same count per type as in the small guide.
    EXPECT_EQ(counts.questions, 20 * 500 * 3);
    EXPECT_EQ(counts.answers, 20 * 500 * (1 + 4));
    AppPaths::setInstallFolder(scratch("big"));
    ContentDB::it().open("DOV", "android_MC");
    const auto chapters = ChapterData::fetchAll(JRVSuiteApplicationIdentity::JRV_OSKET);
    ASSERT_EQ(chapters.size(), 20);
    // Chapters fetched for one application count its own question type alone: 500 of the 1500
    // questions in the chapter.
    EXPECT_EQ(chapters[7].totalQuestions(), 500);
}
