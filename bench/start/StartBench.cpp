// Starts, timed from the launch of the process to the first paint of its first screen (the
// teardown after it is not counted):
//  - the app (the shell's own start, App::run) on a first start (no user.db yet) and on a
//    later one (the files of a first start), both of the suite; the review notes of a
//    returning person (studied, back on the launch screen with the session current) and of a
//    resume in the middle of a study (the first note page painted), both also at 100 times the
//    content with 10,000 answered questions;
//  - a bare Qt window that opens two encrypted databases (the app's content.db and user.db,
//    with the key and settings of the app) until it has been painted.
// The kinds run interleaved, round by round, so that they share the machine's load; the
// summary gives medians and ratios. Each child also reports the key derivations made before
// its first screen and its peak memory; a fourth kind, timed apart, studies twenty review
// notes page by page after the launch screen, for the peak memory of a study.
//
//   bench_start [rounds]        (15 rounds; QT_QPA_PLATFORM defaults to offscreen)
//   bench_start --tour [rounds] (1 round; review notes: the peak memory after every screen and
//                                after 1,000 page turns, against its launch screen; about ten
//                                minutes a round, the turns' animations running in real time)
//   bench_start --tour --quick [rounds]  (the same with 20 turns and no contact screen: a look
//                                in seconds, not the figure)
#include "App.h"
#include "IdentityAliases.h"
#include "Log.h"
#include "controller/StateIdentity.h"
#include "controller/StateMachine.h"
#include "model/DatabaseBase.h"
#include "model/SqlConnection.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteCommandIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/RNModel.h"
#include "suite/model/content/ChapterData.h"
#include "suite/toolbar/AppToolbars.h"
#include "view/SuiteView.h"
#include "view/ViewNavigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// --- in a child ---------------------------------------------------------------------------

// A size in kB from the process's status ("VmHWM", "VmRSS"); -1 when it cannot be read.
long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+)").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const auto m = line.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

long peakKb()
{
    return statusKb("VmHWM");
}

int g_derivations = 0;

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void report(const char* what)
{
    std::printf("%s derivations=%d peak_kb=%ld at_ns=%lld\n", what, g_derivations, peakKb(),
                static_cast<long long>(monotonicNs()));
    std::fflush(stdout);
}

// Calls `then` once, right after the first paint of a widget that `painted` picks.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(QObject*)> painted, std::function<void()> then)
        : _painted(std::move(painted)), _then(std::move(then))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!_done && event->type() == QEvent::Paint && _painted(watched)) {
            _done = true;
            QTimer::singleShot(0, qApp, _then);
        }
        return false;
    }

private:
    std::function<bool(QObject*)> _painted;
    std::function<void()> _then;
    bool _done = false;
};

App* theApp()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* app = qobject_cast<App*>(w))
            return app;
    return nullptr;
}

bool isScreen(QObject* o)
{
    return qobject_cast<SuiteView*>(o) != nullptr;
}

// Twenty page turns through review notes, each press on the shell's road and each waiting for
// its turn to end; then the peak memory.
class Study : public QObject {
public:
    explicit Study(int turns) : _turns(turns)
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Study::tick);
        timer->start(5);
    }

private:
    static void click(const char* id)
    {
        if (auto* b = qobject_cast<QAbstractButton*>(theApp()->toolbars()->component(QLatin1String(id))))
            b->click();
    }
    static bool idle()
    {
        App* app = theApp();
        return app && app->controller() && !app->controller()->stateMachine().isInProgress()
               && !app->viewNavigator()->isChanging();
    }
    void tick()
    {
        if (!idle())
            return;
        JRVSuite* controller = theApp()->controller();
        switch (_phase) {
        case 0:
            click("btnSplashStart");
            break;
        case 1:
            // What a chapter row does: the model first, then its command.
            RNModel::it().selectChapter(RNModel::it().availableChapters().front().chapterId());
            controller->submitInput(C::SELECT);
            break;
        case 2:
            click("btnStudy");
            break;
        case 3:
            RNModel::it().beginStudy(JRVSuiteQuestionStateIdentity::ALL);
            controller->submitInput(C::NEXT);
            break;
        case 4:
            click("RN_btnNext");  // the instructions
            break;
        default:
            if (_phase - 5 >= _turns) {
                report("study");
                QCoreApplication::exit(0);
                return;
            }
            click("RN_btnNext");
        }
        ++_phase;
    }

    int _turns;
    int _phase = 0;
};

void reportMemory(const char* what)
{
    std::printf("memory %s peak_kb=%ld rss_kb=%ld\n", what, peakKb(), statusKb("VmRSS"));
    std::fflush(stdout);
}

// Every screen of review notes through the shell's own road (help, about, chapters, breakdown,
// setup from the breakdown and from the study, the study's pages, the summary at its end), then
// `steps` page turns back and forth, then the contact screen (its web view loads the web
// engine) unless `contact` is off; the memory after each part.
class Tour : public QObject {
public:
    Tour(int steps, bool contact) : _steps(steps), _contact(!contact)
    {
        reportMemory("launch");
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Tour::tick);
        timer->start(5);
    }

private:
    static bool click(const char* id)
    {
        auto* b = qobject_cast<QAbstractButton*>(theApp()->toolbars()->component(QLatin1String(id)));
        // As the shell's own press: the toolbar's button may still be sliding in.
        if (!b || !b->isEnabled())
            return false;
        b->click();
        return true;
    }
    static bool clickShown(const char* id)
    {
        auto* b = qobject_cast<QAbstractButton*>(theApp()->toolbars()->component(QLatin1String(id)));
        return b && b->isVisible() && click(id);
    }
    static bool idle()
    {
        App* app = theApp();
        return app && app->controller() && !app->controller()->stateMachine().isInProgress()
               && !app->viewNavigator()->isChanging();
    }
    void note()
    {
        if (SuiteView* s = theApp()->viewNavigator()->activeScreen())
            _seen.insert(QString::fromLatin1(s->metaObject()->className()));
    }
    void tick()
    {
        if (!idle()) {
            // A change that never ends is a fault of its own: say where, and stop.
            if (++_busy > 2000) {
                std::fprintf(stderr, "tour: no end to the change on %s after %d turns\n",
                             theApp()->viewNavigator()->activeScreen()->metaObject()->className(), _turned);
                QCoreApplication::exit(1);
            }
            return;
        }
        _busy = 0;
        note();
        JRVSuite* controller = theApp()->controller();
        const std::vector<std::function<bool()>> road = {
            [] { return click("btnSplashHelp"); },
            [] { return click("btnHelpAbout"); },
            [] { return click("btnAboutClose"); },
            [] { return click("btnHelpClose") || click("btnCloseOnly"); },
            [] { return click("btnSplashStart"); },
            [controller] {
                RNModel::it().selectChapter(RNModel::it().availableChapters().front().chapterId());
                controller->submitInput(C::SELECT);
                return true;
            },
            [] { return click("btnStudy"); },
            [] { return click("btnBreakdownSetup"); },
            [] { return click("btnSetupApply"); },
            [controller] {
                RNModel::it().beginStudy(JRVSuiteQuestionStateIdentity::ALL);
                controller->submitInput(C::NEXT);
                return true;
            },
            [] { return click("btnRNSetup"); },
            [] { return click("btnSetupApply"); },
        };
        if (_phase < int(road.size())) {
            if (!road[size_t(_phase)]())
                std::fprintf(stderr, "tour: step %d found no button on %s\n", _phase,
                             theApp()->viewNavigator()->activeScreen()->metaObject()->className());
            ++_phase;
            return;
        }
        // Through the study to its summary, then back to where the turns run.
        if (!_studied) {
            const bool summary = QLatin1String(theApp()->viewNavigator()->activeScreen()->metaObject()->className())
                                 == QLatin1String("RNSummaryView");
            if (!summary && ++_pages < 500 && click("RN_btnNext"))
                return;
            if (!summary)
                std::fprintf(stderr, "tour: no summary after %d pages\n", _pages);
            _studied = true;
            reportMemory("study");
            QStringList seen(_seen.begin(), _seen.end());
            seen.sort();
            std::printf("screens %s\n", qPrintable(seen.join(QLatin1Char(' '))));
            std::fflush(stdout);
            return;
        }
        // A new study of the chapter, where the turns run.
        if (!_reopened) {
            const QString screen = QString::fromLatin1(
                theApp()->viewNavigator()->activeScreen()->metaObject()->className());
            if (screen == QLatin1String("RNSummaryView")) {
                controller->submitInput(C::CLOSE);
            } else if (screen == QLatin1String("RNBreakdownView")) {
                RNModel::it().beginStudy(JRVSuiteQuestionStateIdentity::ALL);
                controller->submitInput(C::NEXT);
            } else {
                _reopened = true;
                click("RN_btnNext");  // past the instructions
            }
            return;
        }
        if (_turned == 0)
            reportMemory("toured");
        if (const StateIdentity* state = controller->stateMachine().currentState(); state != _last) {
            _last = state;
            ++_moves;
        }
        if (_turned >= _steps) {
            // Last, the contact screen: its web view brings the web engine into the process.
            if (!_reported) {
                reportMemory("steps");
                std::printf("turns %d, of which the state changed %d\n", _turned, _moves);
                _reported = true;
                if (_contact)
                    QCoreApplication::exit(0);
                _contact = true;
                return;
            }
            const QString screen = QString::fromLatin1(
                theApp()->viewNavigator()->activeScreen()->metaObject()->className());
            if (screen == QLatin1String("ContactView")) {
                reportMemory("contact");
                QCoreApplication::exit(0);
            } else if (!clickShown("btnSplashContactUs") && !clickShown("btnBreakdownClose")
                       && !clickShown("btnChapterClose") && !clickShown("btnRNClose") && !clickShown("btnCloseOnly")
                       && !clickShown("btnTopClose")) {
                // The summary closes by its own tap, which is the close command.
                if (screen == QLatin1String("RNSummaryView") && _closes++ < 3) {
                    theApp()->controller()->submitInput(C::CLOSE);
                    return;
                }
                std::fprintf(stderr, "tour: no way to the contact screen from %s\n", qPrintable(screen));
                QCoreApplication::exit(1);
            }
            return;
        }
        // Back and forth between the first two notes.
        if (!(_turned % 2 ? click("RN_btnPrev") : click("RN_btnNext"))) {
            if (!click("RN_btnNext") && !click("RN_btnPrev")) {
                std::fprintf(stderr, "tour: no page to turn after %d turns on %s\n", _turned,
                             theApp()->viewNavigator()->activeScreen()->metaObject()->className());
                reportMemory("steps");
                QCoreApplication::exit(1);
                return;
            }
        }
        ++_turned;
    }

    int _steps;
    int _phase = 0;
    bool _studied = false;
    int _pages = 0;
    int _turned = 0;
    bool _contact;  // on once the contact screen is due or left out
    bool _reported = false;
    bool _reopened = false;
    int _closes = 0;
    int _busy = 0;
    const StateIdentity* _last = nullptr;
    int _moves = 0;
    QSet<QString> _seen;
};

int runApp(int argc, char** argv, const QString& appType, int turns, const QString& installFolder, int tour = 0,
           bool contact = true)
{
    // Before the shell's start, once the application object exists.
    static std::function<void()> atStart;
    atStart = [turns, tour, contact] {
        Log::it().setSink([](int, const QString& line) {
            if (line.contains(QLatin1String("[DatabaseBase:openDatabase] Opening"))
                || line.contains(QLatin1String("[DatabaseBase:createDatabase] Creating")))
                ++g_derivations;
        });
        new FirstPaint(isScreen, [turns, tour, contact] {
            report("screen");
            if (tour > 0)
                new Tour(tour, contact);
            else if (turns > 0)
                new Study(turns);
            else
                QCoreApplication::exit(0);
        });
    };
    qAddPreRoutine([] { atStart(); });
    if (!installFolder.isEmpty())
        AppPaths::setInstallFolder(installFolder);
    return App::run(argc, argv, appType);
}

class KeySource : public DatabaseBase {
public:
    using DatabaseBase::DatabaseBase;
    static QByteArray key() { return generateKey(KeySource(QString())._theSeed); }
};

int runBare(int argc, char** argv, const QStringList& files)
{
    QApplication application(argc, argv);
    std::vector<SqlConnection> connections(size_t(files.size()));
    for (int i = 0; i < files.size(); ++i) {
        QString error;
        SqlConnection& c = connections[size_t(i)];
        if (!c.open(files[i], SqlConnection::Mode::ReadWrite, KeySource::key(), &error))
            return 1;
        for (const char* s : {"PRAGMA cipher_compatibility = 3", "PRAGMA cipher_page_size = 2048",
                              "PRAGMA kdf_iter = 64000", "PRAGMA auto_vacuum = NONE"})
            c.exec(QString::fromLatin1(s));
        // The key is derived at the first read.
        if (!c.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"), &error)) {
            std::fprintf(stderr, "bare: %s\n", qPrintable(error));
            return 1;
        }
        ++g_derivations;
    }
    QWidget window;
    window.resize(AppToolbars::DESIGN_WIDTH, AppToolbars::DESIGN_HEIGHT);
    FirstPaint paint([&window](QObject* o) { return o == &window; },
                     [] {
                         report("window");
                         QCoreApplication::exit(0);
                     });
    window.show();
    return QApplication::exec();
}

// --- in the driver ------------------------------------------------------------------------

struct Run {
    double ms = -1;
    int derivations = -1;
    long peakKb = -1;
};

Run runChild(const QStringList& args, const QString& dataHome)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    const qint64 started = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "child %s failed: %s\n", qPrintable(args.join(' ')),
                     child.readAllStandardError().constData());
        return {};
    }
    Run run;
    const QString out = QString::fromLatin1(child.readAllStandardOutput());
    const QRegularExpression line(QStringLiteral("derivations=(\\d+) peak_kb=(\\d+) at_ns=(\\d+)"));
    QRegularExpressionMatchIterator it = line.globalMatch(out);
    while (it.hasNext()) {  // the last report counts (a study reports after its launch screen)
        const auto m = it.next();
        run.derivations = m.captured(1).toInt();
        run.peakKb = m.captured(2).toLong();
        run.ms = (m.captured(3).toLongLong() - started) / 1e6;
    }
    return run;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString findFile(const QString& folder, const QString& name)
{
    QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (f.isDir()) {
            const QString found = findFile(f.absoluteFilePath(), name);
            if (!found.isEmpty())
                return found;
        } else if (f.fileName() == name) {
            return f.absoluteFilePath();
        }
    }
    return {};
}

struct Kind {
    const char* name;
    std::vector<double> ms, peakKb, derivations;
    void add(const Run& r)
    {
        if (r.ms < 0)
            return;
        ms.push_back(r.ms);
        peakKb.push_back(double(r.peakKb));
        derivations.push_back(r.derivations);
    }
};

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(f.fileName());
        if (f.isDir())
            copyTree(f.absoluteFilePath(), target);
        else
            QFile::copy(f.absoluteFilePath(), target);
    }
}

// Runs SQL on an encrypted file of the app (the key and settings of the app).
bool runOn(const QString& file, const QString& sql)
{
    SqlConnection c;
    QString error;
    if (!c.open(file, SqlConnection::Mode::ReadWrite, KeySource::key(), &error))
        return false;
    for (const char* s : {"PRAGMA cipher_compatibility = 3", "PRAGMA cipher_page_size = 2048",
                          "PRAGMA kdf_iter = 64000", "PRAGMA auto_vacuum = NONE"})
        c.exec(QString::fromLatin1(s));
    if (!c.exec(sql, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(error));
        return false;
    }
    return true;
}

int drive(int rounds)
{
    const QString appType = QStringLiteral("jrvsuite");
    QTemporaryDir later;
    // The later starts run on the files of one first start.
    if (runChild({QStringLiteral("--child=app"), QStringLiteral("--app=") + appType}, later.path()).ms < 0)
        return 1;
    const QString userDb = findFile(later.path(), QStringLiteral("user.db"));
    const QString contentDb = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../share/") + appType + QStringLiteral("/content.db"));
    if (userDb.isEmpty() || !QFile::exists(contentDb)) {
        std::fprintf(stderr, "no user.db after a first start, or no %s\n", qPrintable(contentDb));
        return 1;
    }
    // A person in the middle of a study of review notes (the process ends on a note page), and
    // the same person back on the launch screen with that session current.
    QTemporaryDir resume, returning;
    const QString rn = QStringLiteral("--app=jrvnalve");
    if (runChild({QStringLiteral("--child=app"), rn, QStringLiteral("--turns=3")}, resume.path()).ms < 0)
        return 1;
    copyTree(resume.path(), returning.path());
    if (!runOn(findFile(returning.path(), QStringLiteral("user.db")),
               QStringLiteral("DELETE FROM app_state WHERE ordinal > 0")))
        return 1;

    // The same two at 100 times the content (the content builder's synthetic guide of the size)
    // with 10,000 answered questions.
    QTemporaryDir big, resumeBig, returningBig;
    const QString bigInstall = QStringLiteral("--install=") + big.path();
    {
        QProcess builder;
        builder.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("content-builder")),
                      {QStringLiteral("--synthetic"), QStringLiteral("20x813"), QStringLiteral("--out"),
                       QDir(big.path()).filePath(QStringLiteral("content.db")), QStringLiteral("--sku"),
                       QStringLiteral("DOV"), QStringLiteral("--app"), QStringLiteral("android_RN")});
        if (!builder.waitForFinished(120000) || builder.exitCode() != 0) {
            std::fprintf(stderr, "content-builder failed: %s\n", builder.readAllStandardError().constData());
            return 1;
        }
    }
    if (runChild({QStringLiteral("--child=app"), rn, QStringLiteral("--turns=3"), bigInstall}, resumeBig.path()).ms < 0
        || !runOn(findFile(resumeBig.path(), QStringLiteral("user.db")),
                  QStringLiteral("INSERT OR REPLACE INTO question_metadata (question_id, metadata_id, data_value)"
                                 " SELECT question_id, (SELECT id FROM metadata WHERE tag_name = 'State'), 'S'"
                                 " FROM question_reference ORDER BY question_id DESC LIMIT 10000")))
        return 1;
    copyTree(resumeBig.path(), returningBig.path());
    if (!runOn(findFile(returningBig.path(), QStringLiteral("user.db")),
               QStringLiteral("DELETE FROM app_state WHERE ordinal > 0")))
        return 1;

    QTemporaryDir bareFolder;
    const QString bareUser = QDir(bareFolder.path()).filePath(QStringLiteral("user.db"));
    QFile::copy(userDb, bareUser);

    Kind first{"first start", {}, {}, {}}, next{"later start", {}, {}, {}}, bare{"bare window", {}, {}, {}};
    Kind back{"returning (RN)", {}, {}, {}}, resumed{"resume (RN)", {}, {}, {}};
    Kind backBig{"returning, 100x", {}, {}, {}}, resumedBig{"resume, 100x", {}, {}, {}};
    for (int r = 0; r < rounds + 1; ++r) {
        QTemporaryDir fresh;
        const Run b = runChild({QStringLiteral("--child=bare"), contentDb, bareUser}, bareFolder.path());
        const Run f = runChild({QStringLiteral("--child=app"), QStringLiteral("--app=") + appType}, fresh.path());
        const Run l = runChild({QStringLiteral("--child=app"), QStringLiteral("--app=") + appType}, later.path());
        const Run t = runChild({QStringLiteral("--child=app"), rn}, returning.path());
        const Run s = runChild({QStringLiteral("--child=app"), rn}, resume.path());
        const Run t100 = runChild({QStringLiteral("--child=app"), rn, bigInstall}, returningBig.path());
        const Run s100 = runChild({QStringLiteral("--child=app"), rn, bigInstall}, resumeBig.path());
        if (r == 0)
            continue;  // the first round warms the file cache up
        bare.add(b);
        first.add(f);
        next.add(l);
        back.add(t);
        resumed.add(s);
        backBig.add(t100);
        resumedBig.add(s100);
    }
    // Memory of a study, against the same app's launch screen.
    Kind launch{"RN launch screen", {}, {}, {}}, study{"RN study, 20 pages", {}, {}, {}};
    for (int r = 0; r < std::max(3, rounds / 3); ++r) {
        QTemporaryDir fresh;
        launch.add(runChild({QStringLiteral("--child=app"), QStringLiteral("--app=jrvnalve")}, fresh.path()));
        study.add(
            runChild({QStringLiteral("--child=app"), QStringLiteral("--app=jrvnalve"), QStringLiteral("--turns=20")},
                     fresh.path()));
    }

    const double bareMs = median(bare.ms), bareKb = median(bare.peakKb);
    std::printf("\n%d rounds, %s app, interleaved; medians\n", rounds, qPrintable(appType));
    std::printf("%-20s %10s %8s %12s %10s %8s\n", "start", "ms", "x bare", "derivations", "peak MB", "x bare");
    for (const Kind* k : {&bare, &first, &next, &back, &resumed, &backBig, &resumedBig})
        std::printf("%-20s %10.1f %8.2f %12.0f %10.1f %8.2f\n", k->name, median(k->ms), median(k->ms) / bareMs,
                    median(k->derivations), median(k->peakKb) / 1024, median(k->peakKb) / bareKb);
    std::printf("goal: first start <= 1.3 x bare, every later start (returning, resume) <= 1.0 x bare\n");
    const double launchKb = median(launch.peakKb);
    std::printf("\n%-20s %10s %8s %10s\n", "peak memory", "MB", "x bare", "x launch");
    for (const Kind* k : {&launch, &study})
        std::printf("%-20s %10.1f %8.2f %10.2f\n", k->name, median(k->peakKb) / 1024, median(k->peakKb) / bareKb,
                    median(k->peakKb) / launchKb);
    std::printf("goal: launch screen <= 1.5 x bare window, study <= 1.1 x launch screen\n");
    return 0;
}

// Peak memory of a tour of every screen and of the page turns after it, against the launch.
int driveTour(int rounds, int steps, bool contact)
{
    std::vector<double> launch, study, toured, turned, rssToured, rssTurned, contacted;
    QString screens;
    for (int r = 0; r < rounds; ++r) {
        QTemporaryDir fresh;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), fresh.path());
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        QStringList args{QStringLiteral("--child=app"), QStringLiteral("--app=jrvnalve"),
                         QStringLiteral("--tour=%1").arg(steps)};
        if (!contact)
            args << QStringLiteral("--no-contact");
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            std::fprintf(stderr, "tour failed: %s\n", child.readAllStandardError().constData());
            return 1;
        }
        const QString out = QString::fromLatin1(child.readAllStandardOutput());
        const QRegularExpression line(QStringLiteral("memory (\\w+) peak_kb=(\\d+) rss_kb=(\\d+)"));
        for (auto it = line.globalMatch(out); it.hasNext();) {
            const auto m = it.next();
            const double peak = m.captured(2).toDouble(), rss = m.captured(3).toDouble();
            const QString what = m.captured(1);
            if (what == QLatin1String("launch"))
                launch.push_back(peak);
            else if (what == QLatin1String("study"))
                study.push_back(peak);
            else if (what == QLatin1String("toured")) {
                toured.push_back(peak);
                rssToured.push_back(rss);
            } else if (what == QLatin1String("steps")) {
                turned.push_back(peak);
                rssTurned.push_back(rss);
            } else if (what == QLatin1String("contact")) {
                contacted.push_back(peak);
            }
        }
        const auto seen = QRegularExpression(QStringLiteral("screens ([^\\n]*)")).match(out);
        if (seen.hasMatch())
            screens = seen.captured(1);
    }
    const double base = median(launch);
    std::printf("\n%d rounds of review notes; medians\nscreens visited: %s\n", rounds, qPrintable(screens));
    std::printf("%-28s %10s %10s\n", "peak memory (VmHWM)", "MB", "x launch");
    std::printf("%-28s %10.1f %10.2f\n", "launch screen", base / 1024, 1.0);
    std::printf("%-28s %10.1f %10.2f\n", "every screen, study to end", median(study) / 1024, median(study) / base);
    std::printf("%-28s %10.1f %10.2f\n", QStringLiteral("after %1 more turns").arg(steps).toLatin1().constData(),
                median(turned) / 1024, median(turned) / base);
    if (contact)
        std::printf("%-28s %10.1f %10.2f\n", "then the contact screen", median(contacted) / 1024,
                    median(contacted) / base);
    std::printf("resident (VmRSS) after the tour %.1f MB, after the turns %.1f MB (%+.1f MB)\n",
                median(rssToured) / 1024, median(rssTurned) / 1024, (median(rssTurned) - median(rssToured)) / 1024);
    std::printf("goal: every screen <= 1.1 x launch; flat over the turns\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QString child, appType, install;
    int turns = 0;
    int tour = 0;
    bool touring = false;
    bool quick = false;
    bool contact = true;
    QStringList files;
    int rounds = 15;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--child=")))
            child = a.mid(8);
        else if (a.startsWith(QLatin1String("--app=")))
            appType = a.mid(6);
        else if (a.startsWith(QLatin1String("--install=")))
            install = a.mid(10);
        else if (a.startsWith(QLatin1String("--turns=")))
            turns = a.mid(8).toInt();
        else if (a.startsWith(QLatin1String("--tour=")))
            tour = a.mid(7).toInt();
        else if (a == QLatin1String("--tour"))
            touring = true;
        else if (a == QLatin1String("--quick"))
            quick = true;
        else if (a == QLatin1String("--no-contact"))
            contact = false;
        else if (!child.isEmpty())
            files << a;
        else
            rounds = std::max(3, a.toInt());
    }
    if (child == QLatin1String("app"))
        return runApp(argc, argv, appType, turns, install, tour, contact);
    if (child == QLatin1String("bare"))
        return runBare(argc, argv, files);
    QCoreApplication driver(argc, argv);
    return touring ? driveTour(rounds == 15 ? 1 : rounds, quick ? 20 : 1000, !quick) : drive(rounds);
}
