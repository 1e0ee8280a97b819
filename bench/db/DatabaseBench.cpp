// The cost of encryption: each operation runs on the encrypted files and, through the same
// code and the same library, on unencrypted copies of the same content (synthetic guide of
// 20 chapters x 500 questions of each type). The summary gives the medians and their ratio.
//
//   bench_db [--benchmark_repetitions=N]   (15 by default)
#include "BareConnection.h"
#include "ContentWriter.h"
#include "SyntheticGuide.h"
#include "model/DatabaseBase.h"
#include "model/SqlConnection.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/model/user/UserDB.h"

#include "ConsoleTool.h"

#include "BenchFolders.h"
#include "MedianReporter.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {
constexpr const char* SKU = "DOV";
constexpr const char* APP = "android_MC";

// These globals carry the set-up to the benchmarks, whose functions receive nothing but the
// benchmark state. main fills them before the runs start, and the benchmarks only read them.
QString g_plainUser;
QString g_plainContent;
QString g_encryptedContent;
std::vector<int> g_questionIds;  // 1,000 multiple-choice questions spread over the guide

// The same statements as the records and the databases' checks, on a bare connection.
const QString PROBE = QStringLiteral("SELECT count(*) FROM sqlite_master");
// The name/value lookup that openBare runs as its check on user.db; REGISTRATION is its
// counterpart for content.db. Both take the name as :key, so openBare can run either one with the
// same binding.
const QString SETTING = QStringLiteral("SELECT setting_value FROM app_setting WHERE setting_key = :key");
const QString REGISTRATION = QStringLiteral("SELECT reg_value FROM registration WHERE reg_key = :key");
// The subquery counts the questions of one type per chapter, and the inner join drops chapters
// that have none of that type.
const QString CHAPTERS = QStringLiteral(
    "SELECT c.id AS id, c.cnum AS cnum, c.chapter AS chapter, c.testable AS testable, n.total AS total "
    "FROM chapter c JOIN (SELECT chapter_id, COUNT(*) AS total FROM question WHERE question_type_id = :type "
    "GROUP BY chapter_id) n ON n.chapter_id = c.id WHERE n.total > 0 ORDER BY c.id");
// The outer join keeps a question that has no solution row, with a null answer_id. A second
// solution row would give a second result row, which fetchQuestions rejects.
const QString QUESTION = QStringLiteral(
    "SELECT q.id AS id, q.chapter_id AS chapter_id, q.qid AS qid, q.qnum AS qnum, q.page_ref AS page_ref, "
    "q.question AS question, q.question_type_id AS question_type_id, s.answer_id AS answer_id "
    "FROM question q LEFT OUTER JOIN solution s ON s.question_id = q.id WHERE q.id = :id");
const QString ANSWERS = QStringLiteral(
    "SELECT id, question_id, ordinal, answer FROM answer WHERE question_id = :id ORDER BY ordinal");

// Opens a file with the same steps whether it is encrypted or not, so that a pair of benchmarks
// differs by the key alone. The order matters: the cipher settings must stand before the probe,
// because the first read derives the key with them and would fail on an encrypted file under other
// settings. The caller passes the check that fits the file, SETTING for user.db or REGISTRATION
// for content.db. Any failing step throws.
void openBare(SqlConnection& c, const QString& path, bool encrypted, const QString& check)
{
    QString error;
    must(c.open(path, SqlConnection::Mode::ReadWrite, encrypted ? KeySource::key() : QByteArray(), &error), "open");
    for (const char* s : {"PRAGMA cipher_compatibility = 3", "PRAGMA cipher_page_size = 2048",
                          "PRAGMA kdf_iter = 64000", "PRAGMA auto_vacuum = NONE"})
        must(c.exec(QString::fromLatin1(s), &error), "settings");
    must(c.execute(SqlStatement(PROBE), &error).has_value(), "probe");
    // The lookup has to succeed, but its rows are not looked at: a name without a row passes too.
    for (const char* key : {"SKU", "App"})
        must(c.execute(SqlStatement(check, {{":key", QString::fromLatin1(key)}}), &error).has_value(), "check");
}

// One pass over g_questionIds, two statements per question. The row counts are part of the
// contract: exactly one question row and four answers, so an id that is not in the guide stops the
// run instead of being timed as a fast empty read.
void fetchQuestions(SqlConnection& c)
{
    QString error;
    // Both statements are made once per pass and rebound for each id, which keeps the making of
    // their text out of the loop.
    SqlStatement question(QUESTION);
    SqlStatement answers(ANSWERS);
    for (int id : g_questionIds) {
        question.bind(":id", id);
        answers.bind(":id", id);
        auto q = c.execute(question, &error);
        auto a = c.execute(answers, &error);
        must(q && q->rowCount() == 1 && a && a->rowCount() == 4, "fetch");
        // Without this the compiler could treat the results as unused and drop work that is meant
        // to be measured.
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(a);
    }
}

// --- opening -----------------------------------------------------------------------------
void BM_OpenUserEncrypted(benchmark::State& state)
{
    // This side goes through the app's own open, while its plain partner goes through openBare, so
    // the ratio also holds whatever the two do differently.
    for (auto _ : state)
        UserDB::it().open(SKU, APP);
}
void BM_OpenUserPlain(benchmark::State& state)
{
    for (auto _ : state) {
        // The connection lives for one iteration, so its destruction is timed along with the open.
        SqlConnection c;
        openBare(c, g_plainUser, false, SETTING);
    }
}
void BM_OpenContentEncrypted(benchmark::State& state)
{
    for (auto _ : state)
        ContentDB::it().open(SKU, APP);
}
void BM_OpenContentPlain(benchmark::State& state)
{
    for (auto _ : state) {
        SqlConnection c;
        openBare(c, g_plainContent, false, REGISTRATION);
    }
}

// --- reading all chapters -------------------------------------------------------------------
void BM_ChaptersRecords(benchmark::State& state)
{
    // Opened before the loop, so the time covers the reading of the chapters and not the key
    // derivation.
    ContentDB::it().open(SKU, APP);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChapterData::fetchAll(JRVSuiteApplicationIdentity::JRV_OSKET));
}
void chaptersBare(benchmark::State& state, bool encrypted)
{
    SqlConnection c;
    openBare(c, encrypted ? g_encryptedContent : g_plainContent, encrypted, REGISTRATION);
    QString error;
    for (auto _ : state) {
        auto r = c.execute(SqlStatement(CHAPTERS, {{":type", 3}}), &error);
        // The guide is made with 20 chapters, so 20 rows are expected; a change of that number in
        // main must be made here too.
        must(r && r->rowCount() == 20, "chapters");
        benchmark::DoNotOptimize(r);
    }
}
void BM_ChaptersEncrypted(benchmark::State& state)
{
    chaptersBare(state, true);
}
void BM_ChaptersPlain(benchmark::State& state)
{
    chaptersBare(state, false);
}

// --- fetching 1,000 questions with their answers --------------------------------------------
// A fresh connection per run, so that pages come from the file (and are decrypted) rather
// than from the cache of an earlier run; the open itself is outside the measured time.
void BM_Fetch1000Records(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ContentDB::it().open(SKU, APP);
        state.ResumeTiming();
        for (int id : g_questionIds)
            benchmark::DoNotOptimize(QuestionData::fetchById(id));
    }
}
void fetchBare(benchmark::State& state, bool encrypted)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Made while the clock is paused, but destroyed at the end of the iteration, after timing
        // has resumed.
        SqlConnection c;
        openBare(c, encrypted ? g_encryptedContent : g_plainContent, encrypted, REGISTRATION);
        state.ResumeTiming();
        fetchQuestions(c);
    }
}
void BM_Fetch1000Encrypted(benchmark::State& state)
{
    fetchBare(state, true);
}
void BM_Fetch1000Plain(benchmark::State& state)
{
    fetchBare(state, false);
}
// The connection held over the runs, as during a study session; the 1,000 questions' pages
// outgrow the default page cache, so the steady state still reads (and decrypts) pages.
void fetchHeld(benchmark::State& state, bool encrypted)
{
    SqlConnection c;
    openBare(c, encrypted ? g_encryptedContent : g_plainContent, encrypted, REGISTRATION);
    // An untimed pass first, so that the measured ones start from a cache already in its steady
    // state.
    fetchQuestions(c);
    for (auto _ : state)
        fetchQuestions(c);
}
void BM_Fetch1000HeldEncrypted(benchmark::State& state)
{
    fetchHeld(state, true);
}
void BM_Fetch1000HeldPlain(benchmark::State& state)
{
    fetchHeld(state, false);
}

// The macro registers each function under its own name, and printSummary looks the medians up by
// that name as a string. A renamed function must be renamed there as well, or its median reads as
// -1.
BENCHMARK(BM_OpenUserEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenUserPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenContentEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenContentPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaptersRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaptersEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaptersPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fetch1000Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fetch1000Encrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fetch1000Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fetch1000HeldEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fetch1000HeldPlain)->Unit(benchmark::kMillisecond);

// Pairs the medians gathered by the base class into lines of encrypted, plain and ratio. It has
// values to show only after the runs have been reported to it.
class SummaryReporter : public MedianReporter {
public:
    void printSummary() const
    {
        auto ms = [this](const char* name) { return realMs(name); };
        std::printf("\nMedians (ms), encrypted beside unencrypted (same library, same content):\n");
        auto line = [](const char* what, double enc, double plain, const char* goal) {
            // A plain median of 0, or of -1 for a benchmark that did not run, prints a ratio of
            // 0.00 instead of dividing. Medians of 3.0 and 2.0 give 1.50, just within the printed
            // goal; the goal is text and is not compared with the result.
            std::printf("  %-40s encrypted %9.3f   plain %9.3f   ratio %6.2f   %s\n", what, enc, plain,
                        plain > 0 ? enc / plain : 0.0, goal);
        };
        line("open user.db (and check it)", ms("BM_OpenUserEncrypted"), ms("BM_OpenUserPlain"), "(key derivation)");
        line("open content.db (and check it)", ms("BM_OpenContentEncrypted"), ms("BM_OpenContentPlain"),
             "(key derivation)");
        line("read all chapters", ms("BM_ChaptersEncrypted"), ms("BM_ChaptersPlain"), "");
        line("fetch 1,000 questions, fresh connection", ms("BM_Fetch1000Encrypted"), ms("BM_Fetch1000Plain"),
             "goal: ratio <= 1.5");
        line("fetch 1,000 questions, held connection", ms("BM_Fetch1000HeldEncrypted"), ms("BM_Fetch1000HeldPlain"),
             "goal: ratio <= 1.5");
        std::printf("  through the records (encrypted): all chapters %.3f, 1,000 questions %.3f\n",
                    ms("BM_ChaptersRecords"), ms("BM_Fetch1000Records"));
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    startConsoleTool();

    initializeWithRepetitions(argc, argv);

    // Both folder objects live until main returns, since the benchmarks reopen the files in them
    // throughout the runs.
    BenchFolders folders;
    QTemporaryDir plain;
    if (!folders.use())
        return 2;
    if (!plain.isValid()) {
        std::fprintf(stderr, "cannot create temporary folders\n");
        return 2;
    }
    try {
        const auto guide = SyntheticGuide::make(20, 500);
        g_encryptedContent = QDir(folders.install.path()).filePath(ContentDB::fileNameOnDisk());
        g_plainContent = QDir(plain.path()).filePath(QStringLiteral("content.db"));
        // The same guide is written twice, and the last argument alone decides on encryption, so
        // both files hold the same content.
        ContentWriter::write(guide, g_encryptedContent, SKU, APP, true);
        ContentWriter::write(guide, g_plainContent, SKU, APP, false);
        UserDB::it().install(SKU, APP);
        // An unencrypted copy of the new user.db, made by the library itself.
        g_plainUser = QDir(plain.path()).filePath(QStringLiteral("user.db"));
        {
            // Opening for writing creates the file with no bytes, which SQLite takes as an empty
            // database. The inner block closes it before the attach.
            QFile empty(g_plainUser);  // the attach may open, not create
            must(empty.open(QIODevice::WriteOnly), "plain user.db");
        }
        // The path stands inside a quoted SQL literal, so a quote in it is doubled: a folder named
        // o'x becomes o''x.
        must(UserDB::it()
                 .commonPlainQuery(QStringLiteral("ATTACH DATABASE '%1' AS plaintext KEY ''")
                                       .arg(QString(g_plainUser).replace(QLatin1Char('\''), QStringLiteral("''"))))
                 .has_value(),
             "attach");
        // Copies the schema and rows of the open user.db into the attached file, so it has to run
        // between the attach and the detach.
        must(UserDB::it().commonPlainQuery(QStringLiteral("SELECT sqlcipher_export('plaintext')")).has_value(),
             "export");
        must(UserDB::it().commonPlainQuery(QStringLiteral("DETACH DATABASE plaintext")).has_value(), "detach");
        // The question types are touched right after the open, so that their first use does not
        // fall into a timed run.
        ContentDB::it().open(SKU, APP);
        (void)QuestionTypeSet::it();
        // Multiple-choice question ids: per chapter 500 notes, 500 cards, then 500 questions.
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring entries lie in different chapters, so successive fetches jump about the
            // file instead of reading it in order.
            const int chapter = i % 20;
            const int nth = (i / 20) * 10 + 3;  // 50 per chapter, spread over its 500
            // Ids count from 1 with 1,500 per chapter, the first 1,000 being notes and cards.
            // Entry 0 gives 1004, entry 1 gives 2504, and entry 999, chapter 19 and nth 493, gives
            // 29994 of 30,000. The constants follow from the 500 passed to SyntheticGuide::make
            // and must change with it.
            g_questionIds.push_back(chapter * 1500 + 1000 + nth + 1);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "set-up failed: %s\n", error.what());
        return 2;
    }

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
