// One navigation step as a person takes it, through the real controller, engine, productions
// and models (the tests' harness: fake screens and drivers, real user.db on disk): an answer
// and a next in multiple choice, a page turn in review notes. Each step is timed right after
// its floors, in the same folder so that all see the same disk at the same moment: a one-row
// commit on an encrypted file with user.db's own settings (page size, key derivation, journal
// and locking modes, synchronous), two such commits, a one-row commit on a plain file with
// the engine's defaults, and the first floor with a rollback journal kept between commits. The syncs (fsync and
// fdatasync) each makes are counted in the process. The summary gives medians, 90th percentiles and the ratios to the
// one-commit floor.
//
//   bench_step [rounds] [--journal=delete|persist|truncate|wal] [--locking=normal|exclusive]
//
// 200 rounds by default, on the app's own way of committing; the two options replace it on
// the user database's connection only (the floors stay as the app commits), to compare ways.
// Syncs can be checked from outside as well: strace -f -c -e trace=fsync,fdatasync bench_step.
#include "BareConnection.h"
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
#include <atomic>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace StudyScreens;

namespace {
std::atomic<long> g_syncs{0};

template <typename F>
F realFunction(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

// Every sync of the process passes here first (the engine's library finds these before the C
// library's), so that each timed act can be given the syncs it made.
extern "C" int fdatasync(int fd)
{
    static const auto real = realFunction<int (*)(int)>("fdatasync");
    ++g_syncs;
    return real(fd);
}

extern "C" int fsync(int fd)
{
    static const auto real = realFunction<int (*)(int)>("fsync");
    ++g_syncs;
    return real(fd);
}

namespace {

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const double at = p * double(v.size() - 1);
    const size_t lo = size_t(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
}

// A file with one row, changed and committed once per call.
class OneRowCommit {
public:
    // `settings` run after the key, before the table is made.
    OneRowCommit(const QString& path, const QByteArray& key, const QStringList& settings)
    {
        QString error;
        QFile::remove(path);
        must(_c.open(path, SqlConnection::Mode::Create, key, &error), "floor open");
        for (const QString& setting : settings)
            must(_c.exec(setting, &error), qPrintable(setting));
        must(_c.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER)"), &error), "floor table");
        must(_c.exec(QStringLiteral("INSERT INTO t (id, v) VALUES (1, 0)"), &error), "floor row");
    }
    void commit() { must(_c.exec(QStringLiteral("UPDATE t SET v = v + 1 WHERE id = 1")), "floor commit"); }

private:
    SqlConnection _c;
};

// A timed act: its milliseconds and the syncs it made.
struct Sample {
    std::vector<double> ms;
    std::vector<long> syncs;
    void take(const std::function<void()>& act)
    {
        const long before = g_syncs.load();
        QElapsedTimer clock;
        clock.start();
        act();
        ms.push_back(clock.nsecsElapsed() / 1e6);
        syncs.push_back(g_syncs.load() - before);
    }
    double syncMedian() const
    {
        std::vector<double> v(syncs.begin(), syncs.end());
        return percentile(v, 0.5);
    }
};

struct Series {
    const char* name;
    Sample step, same, sameTwice, plain, samePersist;
};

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

// How user.db's connection commits as the app opens it (before the options change it).
QStringList g_appCommits;

// The floors beside user.db; the encrypted one commits as the app's user.db does.
class Floors {
public:
    explicit Floors(const QString& folder)
        : _same(QDir(folder).filePath(QStringLiteral("floor.db")), KeySource::key(),
                QStringList{QStringLiteral("PRAGMA cipher_compatibility = 3"),
                            QStringLiteral("PRAGMA cipher_page_size = 2048"), QStringLiteral("PRAGMA kdf_iter = 64000"),
                            QStringLiteral("PRAGMA auto_vacuum = NONE")}
                    + g_appCommits),
          _plain(QDir(folder).filePath(QStringLiteral("plain.db")), {}, {}),
          _persist(QDir(folder).filePath(QStringLiteral("floor-persist.db")), KeySource::key(),
                   QStringList{QStringLiteral("PRAGMA cipher_compatibility = 3"),
                               QStringLiteral("PRAGMA cipher_page_size = 2048"),
                               QStringLiteral("PRAGMA kdf_iter = 64000"), QStringLiteral("PRAGMA auto_vacuum = NONE")}
                       + withRollbackJournal(g_appCommits))
    {
    }
    // The floors, then the step.
    void take(Series& series, const std::function<void()>& step)
    {
        series.plain.take([&] { _plain.commit(); });
        series.samePersist.take([&] { _persist.commit(); });
        series.sameTwice.take([&] {
            _same.commit();
            _same.commit();
        });
        series.same.take([&] { _same.commit(); });
        series.step.take(step);
    }

private:
    // The app's settings with the rollback journal kept between commits, as user.db committed
    // before it kept a write-ahead log.
    static QStringList withRollbackJournal(QStringList settings)
    {
        for (QString& setting : settings)
            if (setting.contains(QLatin1String("journal_mode")))
                setting = QStringLiteral("PRAGMA journal_mode = persist");
        return settings;
    }

    OneRowCommit _same;
    OneRowCommit _plain;
    OneRowCommit _persist;
};

// From the launch screen to the first card of a study of every chapter, its instructions
// dismissed (not timed).
void toStudy(ControllerHarness& h, const Commits& commits)
{
    install();
    g_appCommits.clear();
    for (const char* name : {"synchronous", "locking_mode", "journal_mode"})
        g_appCommits << QStringLiteral("PRAGMA %1 = %2").arg(QLatin1String(name), pragma(QLatin1String(name)));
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
void multipleChoice(int rounds, const Commits& commits, const QString& folder, Series& answer, Series& next)
{
    ControllerHarness h(QStringLiteral("jrvosket"));
    toStudy(h, commits);
    Floors floors(folder);
    std::printf("user.db: journal mode %s, locking mode %s, synchronous %s\n", qPrintable(pragma("journal_mode")),
                qPrintable(pragma("locking_mode")), qPrintable(pragma("synchronous")));
    expectState(h, "MC Question");
    for (int i = 0; i < rounds; ++i) {
        const bool right = i % 3 != 0;
        const int chosen = right ? solutionOfCurrent() : wrongAnswerOfCurrent();
        floors.take(answer, [&] { must(chooseAnswer(h, chosen), "answer"); });
        expectState(h, "MC Answer");
        floors.take(next, [&] { must(h.press(C::NEXT, B::NEXT), "next"); });
        if (h.stateName() == QLatin1String("MC Summary")) {
            must(h.submit(C::CLOSE), "continue");
            must(tapFilter(h, Q::ALL), "again");
        }
        expectState(h, "MC Question");
    }
}

// Review notes over every chapter: page forward, ... ; from the summary a new study.
void reviewNotes(int rounds, const Commits& commits, const QString& folder, Series& turn)
{
    ControllerHarness h(QStringLiteral("jrvnalve"));
    toStudy(h, commits);
    Floors floors(folder);
    for (int i = 0; i < rounds;) {
        const QString state = h.stateName();
        if (state == QLatin1String("RN Odd Note") || state == QLatin1String("RN Even Note")) {
            const int index = sessionModel()->currentQuestionIndex();
            const bool turns = index >= 0 && index <= sessionModel()->sessionQuestionCount() - 2;
            if (turns) {
                floors.take(turn, [&] { must(h.press(C::NEXT, B::NEXT), "page"); });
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

    Series answer{"answer (MC)", {}, {}, {}, {}, {}}, next{"next (MC)", {}, {}, {}, {}, {}},
        turn{"page turn (RN)", {}, {}, {}, {}, {}};
    try {
        multipleChoice(rounds, commits, storage.path(), answer, next);
        // A fresh user.db for the other app.
        QFile::remove(QDir(storage.path()).filePath(UserDB::fileNameOnDisk()));
        UserDB::it().close();
        reviewNotes(rounds, commits, storage.path(), turn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_step: %s\n", e.what());
        return 1;
    }

    std::printf("\n%d rounds in %s; each step timed right after its floors\n", rounds,
                qPrintable(QDir::current().absolutePath()));
    std::printf("%-16s %9s %9s %6s | %-27s %9s %9s %6s | %7s %7s\n", "", "median", "p90", "syncs", "floor", "median",
                "p90", "syncs", "x med", "x p90");
    for (Series* s : {&answer, &next, &turn}) {
        const double m = percentile(s->step.ms, 0.5), p = percentile(s->step.ms, 0.9);
        const struct {
            const char* name;
            const Sample& sample;
        } floors[] = {{"one commit, same settings", s->same},
                      {"two commits, same settings", s->sameTwice},
                      {"one commit, plain file", s->plain},
                      {"one commit, same, persist", s->samePersist}};
        for (const auto& f : floors) {
            const bool first = &f.sample == &s->same;
            std::printf("%-16s %9s %9s %6s | %-27s %9.3f %9.3f %6.0f | %7.2f %7.2f\n", first ? s->name : "",
                        first ? qPrintable(QString::number(m, 'f', 3)) : "",
                        first ? qPrintable(QString::number(p, 'f', 3)) : "",
                        first ? qPrintable(QString::number(s->step.syncMedian(), 'f', 0)) : "", f.name,
                        percentile(f.sample.ms, 0.5), percentile(f.sample.ms, 0.9), f.sample.syncMedian(),
                        m / percentile(f.sample.ms, 0.5), p / percentile(f.sample.ms, 0.9));
        }
    }
    std::printf("milliseconds; syncs: median per act; x: the step over the floor of its line\n");
    std::printf("goal: at most 4 syncs a step; x median <= 1.5 and x p90 <= 2 over one commit, same, persist\n"
                "(user.db's settings with the rollback journal it kept before its write-ahead log)\n");
    return 0;
}
