// One navigation step as a person takes it, through the real controller, engine, productions
// and models (the tests' harness: fake screens and drivers, real user.db on disk): an answer
// and a next in multiple choice, a page turn in review notes. Each step is timed right after a
// bare one-row commit (a plain file with the engine's default settings, in the same folder),
// so that both see the same disk at the same moment; the summary gives medians, 90th
// percentiles and their ratios.
//
//   bench_step [rounds] [--journal=delete|persist|truncate] [--locking=normal|exclusive]
//
// 200 rounds by default, on the app's own way of committing; the two options replace it on
// the user database's connection, to compare the ways that keep the file format.
#include "ControllerHarness.h"
#include "Identities.h"
#include "IdentityAliases.h"
#include "StudyScreens.h"
#include "TestPaths.h"
#include "model/SqlConnection.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/user/UserDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace StudyScreens;

namespace {

void must(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const double at = p * double(v.size() - 1);
    const size_t lo = size_t(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
}

// A plain file with one row, changed and committed once per call: the engine's defaults
// (rollback journal deleted at each commit, full syncs).
class BareCommit {
public:
    explicit BareCommit(const QString& folder)
    {
        QString error;
        must(_c.open(QDir(folder).filePath(QStringLiteral("bare.db")), SqlConnection::Mode::Create, {}, &error),
             "bare open");
        must(_c.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER)"), &error), "bare table");
        must(_c.exec(QStringLiteral("INSERT INTO t (id, v) VALUES (1, 0)"), &error), "bare row");
    }
    double timeOne()
    {
        QElapsedTimer clock;
        clock.start();
        must(_c.exec(QStringLiteral("UPDATE t SET v = v + 1 WHERE id = 1")), "bare commit");
        return clock.nsecsElapsed() / 1e6;
    }

private:
    SqlConnection _c;
};

struct Series {
    const char* name;
    std::vector<double> step, bare;
};

double timed(const std::function<void()>& act)
{
    QElapsedTimer clock;
    clock.start();
    act();
    return clock.nsecsElapsed() / 1e6;
}

void expectState(ControllerHarness& h, const char* state)
{
    if (h.stateName() != QLatin1String(state))
        throw std::runtime_error(("expected " + std::string(state) + ", in " + h.stateName().toStdString()).c_str());
}

struct Commits {
    QString journal;  // empty: the app's own
    QString locking;
};

QString pragma(const QString& name, const QString& value = QString())
{
    const auto r = UserDB::it().commonPlainQuery(QStringLiteral("PRAGMA ") + name
                                                 + (value.isEmpty() ? QString() : QStringLiteral(" = ") + value));
    return r && r->hasRows() ? r->first().value(0).toString().toLower() : QStringLiteral("?");
}

void setCommits(const Commits& commits)
{
    // The locking mode takes effect at the next lock; a normal one after an exclusive one only
    // once the held lock goes, which the next read does.
    if (!commits.locking.isEmpty()) {
        pragma(QStringLiteral("locking_mode"), commits.locking);
        UserDB::it().commonPlainQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }
    if (!commits.journal.isEmpty())
        must(pragma(QStringLiteral("journal_mode"), commits.journal) == commits.journal, "journal mode");
}

// From the launch screen to the first card of a study of every chapter, its instructions
// dismissed (not timed).
void toStudy(ControllerHarness& h, const Commits& commits)
{
    install();
    setCommits(commits);
    must(h.press(C::START, B::START), "start");
    for (int chapter = 1; chapter <= 12; ++chapter)
        must(tapChapter(h, chapter, true), "chapter");
    must(h.press(C::NEXT, B::STUDY), "study");
    must(tapFilter(h, Q::ALL), "all");
    must(h.press(C::NEXT, B::NEXT), "instructions");
}

// Multiple choice over every chapter: answer, next, ... ; a new study from the breakdown when
// the questions run out (not timed).
void multipleChoice(int rounds, const Commits& commits, BareCommit& bare, Series& answer, Series& next)
{
    ControllerHarness h(QStringLiteral("jrvosket"));
    toStudy(h, commits);
    std::printf("user.db: journal mode %s, locking mode %s, synchronous %s\n", qPrintable(pragma("journal_mode")),
                qPrintable(pragma("locking_mode")), qPrintable(pragma("synchronous")));
    expectState(h, "MC Question");
    for (int i = 0; i < rounds; ++i) {
        answer.bare.push_back(bare.timeOne());
        const bool right = i % 3 != 0;
        const int chosen = right ? solutionOfCurrent() : wrongAnswerOfCurrent();
        answer.step.push_back(timed([&] { must(chooseAnswer(h, chosen), "answer"); }));
        expectState(h, "MC Answer");
        next.bare.push_back(bare.timeOne());
        next.step.push_back(timed([&] { must(h.press(C::NEXT, B::NEXT), "next"); }));
        if (h.stateName() == QLatin1String("MC Summary")) {
            must(h.submit(C::CLOSE), "continue");
            must(tapFilter(h, Q::ALL), "again");
        }
        expectState(h, "MC Question");
    }
}

// Review notes over every chapter: page forward, ... ; from the summary a new study.
void reviewNotes(int rounds, const Commits& commits, BareCommit& bare, Series& turn)
{
    ControllerHarness h(QStringLiteral("jrvnalve"));
    toStudy(h, commits);
    for (int i = 0; i < rounds;) {
        const QString state = h.stateName();
        if (state == QLatin1String("RN Odd Note") || state == QLatin1String("RN Even Note")) {
            const int index = sessionModel()->currentQuestionIndex();
            const bool turns = index >= 0 && index <= sessionModel()->sessionQuestionCount() - 2;
            if (turns) {
                turn.bare.push_back(bare.timeOne());
                turn.step.push_back(timed([&] { must(h.press(C::NEXT, B::NEXT), "page"); }));
                ++i;
            } else {
                must(h.press(C::NEXT, B::NEXT), "last page");
            }
        } else if (state == QLatin1String("RN Summary")) {
            must(h.submit(C::CLOSE), "continue");
            must(tapFilter(h, Q::ALL), "again");
        } else {
            throw std::runtime_error(("unexpected state " + state.toStdString()).c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 200;
    Commits commits;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--journal=", 10) == 0)
            commits.journal = QString::fromLatin1(argv[i] + 10).toLower();
        else if (std::strncmp(argv[i], "--locking=", 10) == 0)
            commits.locking = QString::fromLatin1(argv[i] + 10).toLower();
        else
            rounds = std::max(10, std::atoi(argv[i]));
    }
    QTemporaryDir storage(QDir::current().filePath(QStringLiteral("bench-step-XXXXXX")));
    if (!storage.isValid()) {
        std::fprintf(stderr, "cannot create a folder in the current one\n");
        return 2;
    }
    AppPaths::setStorageFolder(storage.path());
    AppPaths::setShareRoot(TestPaths::shareDir());
    registerIdentities();

    Series answer{"answer (MC)", {}, {}}, next{"next (MC)", {}, {}}, turn{"page turn (RN)", {}, {}};
    try {
        BareCommit bare(storage.path());
        multipleChoice(rounds, commits, bare, answer, next);
        // A fresh user.db for the other app.
        QFile::remove(QDir(storage.path()).filePath(UserDB::fileNameOnDisk()));
        UserDB::it().close();
        reviewNotes(rounds, commits, bare, turn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_step: %s\n", e.what());
        return 1;
    }

    std::printf("\n%d rounds in %s; each step timed right after a bare one-row commit\n", rounds,
                qPrintable(QDir::current().absolutePath()));
    std::printf("%-16s %10s %10s %10s %10s %8s %8s\n", "step", "median ms", "p90 ms", "bare med", "bare p90",
                "x median", "x p90");
    for (const Series* s : {&answer, &next, &turn}) {
        const double m = percentile(s->step, 0.5), p = percentile(s->step, 0.9);
        const double bm = percentile(s->bare, 0.5), bp = percentile(s->bare, 0.9);
        std::printf("%-16s %10.3f %10.3f %10.3f %10.3f %8.2f %8.2f\n", s->name, m, p, bm, bp, m / bm, p / bp);
    }
    std::printf("goal: x median <= 2, x p90 <= 2.5\n");
    return 0;
}
