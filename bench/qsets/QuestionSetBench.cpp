// Question sets on the content builder's synthetic guide (20 chapters, each with 500 notes,
// 500 flash cards and 500 multiple-choice questions) in encrypted temporary databases. Each measured operation stands
// beside the bare inserts of the same rows in one transaction through the same database code; the summary at the end
// gives medians and their ratios.
//
//   bench_qsets [--benchmark_repetitions=N]   (15 by default)
//   bench_qsets --guide=20x813 --answered=10000 --benchmark_filter='Breakdown|ChapterList'
#include "ContentWriter.h"
#include "Identities.h"
#include "SyntheticGuide.h"
#include "model/SqlStatement.h"
#include "model/Transaction.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/content/ChapterData.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/user/ChapterSetData.h"
#include "suite/model/user/QuestionReference.h"
#include "suite/model/user/QuestionSetData.h"
#include "suite/model/user/QuestionStateCounts.h"
#include "suite/model/user/SessionData.h"
#include "suite/model/user/UserDB.h"

#include "BenchFolders.h"
#include "MedianReporter.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {
// The guide's size and the answers stored can be changed (--guide=CHAPTERSxPER_CHAPTER,
// --answered=N) for the breakdown and chapter-list cases at other sizes; the set and draw
// cases assume these.
int CHAPTERS = 20;
// Counts per question type, not in total: 20 chapters of 500 notes, 500 flash cards and 500
// multiple-choice questions make 30,000 questions.
int PER_CHAPTER = 500;
constexpr const char* SKU = "DOV";
constexpr const char* APP = "android_MC";
// An upper limit on the states stored in main, which takes the questions whose id divides by 3: of
// the default 30,000 that is about 10,000. A smaller guide can store fewer than this number.
int ANSWERED = 10000;

// Both ends are included, so (1, 10) gives ten ids and (11, 20) the next ten; a first above last
// gives an empty list.
QList<int> chapterRange(int first, int last)
{
    QList<int> ids;
    for (int c = first; c <= last; ++c)
        ids.append(c);
    return ids;
}

// Starts a session on each call, so benchmarks never share one. Google Benchmark may call a
// benchmark function several times to settle its iteration count and for repetitions, and each
// call then gets its own session too.
ChapterSetData newChapterSet(const JRVSuiteApplicationIdentity* app, const QList<int>& chapters)
{
    return ChapterSetData::establish(SessionData::startNewSession(app).sessionId(), chapters);
}

// The time spent and the answer id are fixed at zero, as for a question not yet answered, which
// leaves four values to bind per row.
const QString INSERT_ROW = QStringLiteral(
    "INSERT INTO question_set (session_id, question_id, ordinal, last_update, total_seconds, answer_id)"
    " VALUES (:session, :question, :ordinal, :time, 0, 0)");

// The rows a set of `count` questions writes, inserted bare in one transaction.
void bareInserts(int sessionId, int count)
{
    UserDB& db = UserDB::it();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // One transaction spans all the rows, so the baseline pays for a single commit however large
    // the count is.
    Transaction transaction(db);
    // Made once and bound anew for each row, so the loop does not build the statement text again.
    SqlStatement insert(INSERT_ROW);
    for (int i = 0; i < count; ++i) {
        // Question ids need only be distinct here: a count of 100 writes ids 1000 to 1099 with
        // ordinals 0 to 99.
        insert.bind(":session", sessionId).bind(":question", 1000 + i).bind(":ordinal", i).bind(":time", now);
        // Leaves before the commit below, so a failed row never counts as a finished baseline.
        if (!db.commonPreparedQuery(insert))
            throw std::runtime_error("bare insert failed");
    }
    transaction.commit();
}

// Takes the baseline's rows out again between iterations, with the clock stopped, so that each
// iteration inserts the same rows into a table that does not already hold them.
void deleteRows(int sessionId)
{
    UserDB::it().commonPreparedQuery(
        SqlStatement(QStringLiteral("DELETE FROM question_set WHERE session_id = :s"), {{":s", sessionId}}));
}

// 10 chapters x 500 = 5,000 questions, shuffled.
void BM_BuildSet5000(benchmark::State& state)
{
    // Made before the loop, so the session and its chapters are not part of the measured time;
    // every iteration builds its set from this one chapter set.
    const ChapterSetData chapters = newChapterSet(JRVSuiteApplicationIdentity::JRV_OSKET, chapterRange(1, 10));
    for (auto _ : state) {
        QuestionSetData set = QuestionSetData::initialize(chapters, JRVSuiteQuestionStateIdentity::ALL, true);
        state.PauseTiming();
        // Archived with the clock stopped: the figure covers building the set, not putting it
        // away.
        set.archive();
        state.ResumeTiming();
    }
}

void BM_BareInserts5000(benchmark::State& state)
{
    for (auto _ : state) {
        // A made-up session number far above those the benchmarks are expected to reach, with
        // 5,000 rows to match BM_BuildSet5000.
        bareInserts(1'000'000, 5000);
        state.PauseTiming();
        deleteRows(1'000'000);
        state.ResumeTiming();
    }
}

void BM_RestoreSet5000(benchmark::State& state)
{
    const ChapterSetData chapters = newChapterSet(JRVSuiteApplicationIdentity::JRV_OSKET, chapterRange(1, 10));
    // The set is built once and only its session id is kept, so the loop has to read the set back
    // through fetch.
    const int sessionId = QuestionSetData::initialize(chapters, JRVSuiteQuestionStateIdentity::ALL, true).sessionId();
    for (auto _ : state) {
        const QuestionSetData set = QuestionSetData::fetch(sessionId);
        // Uses the result, so that the optimizer cannot drop the work that produced it.
        benchmark::DoNotOptimize(set.question().size());
    }
}

// 100 answers, each stored with the question's state in a transaction of its own.
void BM_Answer100(benchmark::State& state)
{
    // Chapters 11 to 20, apart from the 1 to 10 that the build and restore cases use.
    const ChapterSetData chapters = newChapterSet(JRVSuiteApplicationIdentity::JRV_OSKET, chapterRange(11, 20));
    std::optional<QuestionSetData> set = QuestionSetData::initialize(chapters, JRVSuiteQuestionStateIdentity::ALL,
                                                                     false);
    // Kept across iterations, because the alternation below depends on it: the first round uses
    // offset 2, the second 1, the third 2 again.
    int round = 0;
    for (auto _ : state) {
        // Alternate right and wrong answers, so every round rewrites the stored states.
        const int offset = (round++ % 2) ? 1 : 2;
        // The loop reads positions 0 to 99, so the set must hold at least 100 questions; at the
        // default size it holds 5,000.
        for (int i = 0; i < 100; ++i) {
            // Answer ids are derived from the question id as the synthetic guide numbers them:
            // question 1234 gets answer 12342 in the first round and 12341 in the second.
            const int questionId = set->question().at(i).questionId();
            benchmark::DoNotOptimize(set->answerQuestion(questionId, questionId * 10 + offset));
        }
    }
}

void BM_BareInserts100(benchmark::State& state)
{
    for (auto _ : state) {
        // A session number different from the 5,000-row baseline's, so that neither one's clean-up
        // touches the other's rows.
        bareInserts(1'000'001, 100);
        state.PauseTiming();
        deleteRows(1'000'001);
        state.ResumeTiming();
    }
}

// The final exam of 100 over all 20 chapters.
void BM_FinalExamDraw100(benchmark::State& state)
{
    // CHAPTERS is read when the benchmark runs, after main has parsed the command line, so the
    // range follows --guide.
    const ChapterSetData chapters = newChapterSet(JRVSuiteApplicationIdentity::JRV_TEMRIC, chapterRange(1, CHAPTERS));
    for (auto _ : state) {
        QuestionSetData set = QuestionSetData::initializeFinalExam(chapters, 100);
        state.PauseTiming();
        // Checked outside the measured time. A draw of another size is reported as an error, so
        // its time is not taken for that of a full exam.
        if (set.question().size() != 100)
            state.SkipWithError("the draw did not give 100 questions");
        set.archive();
        state.ResumeTiming();
    }
}

// Where the draw's time goes: the chapter counts from content.db, and one chapter's sample
// (within the chapter's id range: the question copy has no index on chapter).
void BM_DrawChapterCounts(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ChapterData::fetchAll(JRVSuiteApplicationIdentity::JRV_TEMRIC).size());
}

void BM_DrawOneChapterSample(benchmark::State& state)
{
    // The id range is looked up once, before the loop, so the figure is that of the sample query
    // alone. Chapter 7 must exist in the guide.
    const auto range = UserDB::it().commonPlainQuery(
        QStringLiteral("SELECT MIN(question_id) AS first_id, MAX(question_id) AS last_id FROM question_reference"
                       " WHERE chapter_id = 7 AND question_type_id = 3"));
    // The id range narrows the rows to read, and the chapter and type conditions then pick among
    // them. The share of 5 is one chapter's part of the exam: 100 questions over 20 chapters.
    const SqlStatement sample(QStringLiteral("SELECT question_id FROM question_reference WHERE question_id BETWEEN"
                                             " :first AND :last AND chapter_id = :chapter AND question_type_id = :type"
                                             " ORDER BY RANDOM() LIMIT :share OFFSET 0"),
                              {{":first", range->first().toInt("first_id")},
                               {":last", range->first().toInt("last_id")},
                               {":chapter", 7},
                               {":type", 3},
                               {":share", 5}});
    for (auto _ : state)
        benchmark::DoNotOptimize(UserDB::it().commonPreparedQuery(sample));
}

// The breakdown's counts of one chapter and of every chapter, and the chapter list, with 10,000
// answered questions stored (set up in main).
void BM_BreakdownCountsOneChapter(benchmark::State& state)
{
    // One chapter against the whole guide in the next benchmark shows how the cost grows with the
    // number of chapters.
    const ChapterSetData chapters = newChapterSet(JRVSuiteApplicationIdentity::JRV_OSKET, {7});
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestionSetData::getStateTotals(chapters));
}

void BM_BreakdownCountsAllChapters(benchmark::State& state)
{
    const ChapterSetData chapters = newChapterSet(JRVSuiteApplicationIdentity::JRV_OSKET, chapterRange(1, CHAPTERS));
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestionSetData::getStateTotals(chapters));
}

void BM_ChapterList(benchmark::State& state)
{
    // The counts held in memory stay in place between iterations, so this is the cost of a
    // repeated list; BM_ChapterListFirst gives the cost of the first.
    for (auto _ : state)
        benchmark::DoNotOptimize(ChapterData::fetchAll(JRVSuiteApplicationIdentity::JRV_OSKET).size());
}

// The same the first time in a process: the counts held in memory are read first (content.db's
// question spans, and for the breakdown the stored states too).
void BM_BreakdownCountsAllChaptersFirst(benchmark::State& state)
{
    const ChapterSetData chapters = newChapterSet(JRVSuiteApplicationIdentity::JRV_OSKET, chapterRange(1, CHAPTERS));
    for (auto _ : state) {
        // Both held counts are dropped before every iteration with the clock stopped, so each
        // measured call has to read them again. Dropping only one would time a half-prepared
        // state.
        state.PauseTiming();
        ContentDB::it().forgetQuestionSpans();
        QuestionStateCounts::it().drop();
        state.ResumeTiming();
        benchmark::DoNotOptimize(QuestionSetData::getStateTotals(chapters));
    }
}

void BM_ChapterListFirst(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The stored states are left alone here, since the chapter list needs only the question
        // spans.
        ContentDB::it().forgetQuestionSpans();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ChapterData::fetchAll(JRVSuiteApplicationIdentity::JRV_OSKET).size());
    }
}

// These lines only register the benchmarks, before main starts; they run in
// RunSpecifiedBenchmarks. The function names become the keys that printSummary looks up, so a
// renamed function needs the same change there or its line shows -1.
BENCHMARK(BM_BuildSet5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareInserts5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreSet5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Answer100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareInserts100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalExamDraw100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawChapterCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOneChapterSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakdownCountsOneChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakdownCountsAllChapters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChapterList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakdownCountsAllChaptersFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChapterListFirst)->Unit(benchmark::kMillisecond);

// Collects the medians and prints them with their ratios once everything has run.
class SummaryReporter : public MedianReporter {
public:
    // Needs the medians, which exist only for repeated runs. A benchmark left out by a filter, or
    // run with a single repetition, has none and shows as -1.
    void printSummary() const
    {
        auto ms = [this](const char* name) { return realMs(name); };
        auto cpu = [this](const char* name) { return cpuMs(name); };
        std::printf("\nMedians in ms, real time (CPU time), beside the bare inserts of the same rows in one"
                    " transaction:\n");
        // Prints one operation beside its baseline. The + 3 skips "BM_", so BM_BareInserts100
        // appears as BareInserts100. A time of 12 ms beside 5 ms gives a ratio of 2.40; without a
        // positive baseline the ratio prints as 0.00.
        auto line = [&](const char* what, const char* name, const char* bareName, const char* goal) {
            const double value = ms(name);
            const double bare = ms(bareName);
            std::printf("  %-32s %9.3f (%8.3f)   %-19s %9.3f (%8.3f)   ratio %6.2f   %s\n", what, value, cpu(name),
                        bareName + 3, bare, cpu(bareName), bare > 0 ? value / bare : 0.0, goal);
        };
        // Each operation is paired with the baseline that writes the same number of rows, 5,000 or
        // 100; the ratio means little with any other pairing.
        line("build a set of 5,000 (shuffled)", "BM_BuildSet5000", "BM_BareInserts5000", "goal: ratio <= 3");
        line("restore a set of 5,000", "BM_RestoreSet5000", "BM_BareInserts5000", "");
        line("final-exam draw of 100", "BM_FinalExamDraw100", "BM_BareInserts100", "goal: well under 16 ms");
        line("record 100 answers", "BM_Answer100", "BM_BareInserts100", "");
        // One iteration of BM_Answer100 stores 100 answers, so a median of 250 ms is 2.5 ms for
        // each answer.
        std::printf("  %-32s %9.3f (%8.3f)   goal: well under 16 ms\n", "record one answer", ms("BM_Answer100") / 100,
                    cpu("BM_Answer100") / 100);
        // The sample figure is for one chapter and is not multiplied: the reader sets it times the
        // chapter count beside the whole draw.
        std::printf("  draw, of which: chapter counts %.3f, one chapter's sample %.3f (x %d chapters)\n",
                    ms("BM_DrawChapterCounts"), ms("BM_DrawOneChapterSample"), CHAPTERS);
        std::printf("  with %d answers stored: breakdown counts of one chapter %.3f, of all %d %.3f; chapter list"
                    " %.3f\n",
                    ANSWERED, ms("BM_BreakdownCountsOneChapter"), CHAPTERS, ms("BM_BreakdownCountsAllChapters"),
                    ms("BM_ChapterList"));
        std::printf("  the first time in a process (the held counts read): breakdown counts of all %d %.3f; chapter"
                    " list %.3f\n",
                    CHAPTERS, ms("BM_BreakdownCountsAllChaptersFirst"), ms("BM_ChapterListFirst"));
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerIdentities();

    // Collects what goes on to Google Benchmark: the program name, which it expects first, and
    // every argument not handled here.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // The 8 is the length of "--guide=", so "--guide=20x813" leaves "20x813" to parse into 20
        // chapters of 813.
        if (std::strncmp(argv[i], "--guide=", 8) == 0)
            std::sscanf(argv[i] + 8, "%dx%d", &CHAPTERS, &PER_CHAPTER);
        else if (std::strncmp(argv[i], "--answered=", 11) == 0)
            ANSWERED = std::atoi(argv[i] + 11);
        else
            rest.push_back(argv[i]);
    }
    // Comes after the loop above, so the library sees only the remaining arguments, and before the
    // run, which depends on the filter and repetitions set here.
    initializeWithRepetitions(int(rest.size()), rest.data());

    // Lives until main returns, since the databases used by every benchmark lie in these folders.
    BenchFolders folders;
    if (!folders.use())
        return 2;
    // The order matters: the content file is written first, then user.db is installed and the
    // content opened, and only then can the question copy be filled from it.
    try {
        ContentWriter::write(SyntheticGuide::make(CHAPTERS, PER_CHAPTER),
                             QDir(folders.install.path()).filePath(ContentDB::fileNameOnDisk()), SKU, APP);
        UserDB::it().install(SKU, APP);
        ContentDB::it().open(SKU, APP);
        // Fills question_reference, from which the insert below takes its ids. Of the multiples of
        // 3, even ids get C and odd ones I: 3 gets I, 6 gets C, 9 gets I.
        QuestionReference::refresh();
        // Answered questions of every type, right and wrong in turn.
        if (!UserDB::it().commonPreparedQuery(
                SqlStatement(QStringLiteral("INSERT INTO question_metadata (question_id, metadata_id, data_value)"
                                            " SELECT question_id, (SELECT id FROM metadata WHERE tag_name = 'State'),"
                                            " CASE question_id % 2 WHEN 0 THEN 'C' ELSE 'I' END FROM question_reference"
                                            " WHERE question_id % 3 = 0 ORDER BY question_id LIMIT :n"),
                             {{":n", ANSWERED}})))
            throw std::runtime_error("storing the answers failed");
    } catch (const std::exception& error) {
        // Nothing has been measured yet, so the program ends with 2, as it does when the folders
        // cannot be made.
        std::fprintf(stderr, "set-up failed: %s\n", error.what());
        return 2;
    }

    SummaryReporter reporter;
    // Runs the registered benchmarks that pass the filter and hands their results to the reporter,
    // which keeps the medians as they arrive.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    // The goals are printed for the reader only; a missed one does not change the exit code.
    return 0;
}
