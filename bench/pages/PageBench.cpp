// The incoming page of a study screen change on the sample guide, as the inner navigator
// brings it in: the real page class built from its screen key, filled from the models with
// content.db open, laid out at the card area of the screen and drawn once, at 480x800 and
// 1080x1920. Pages: the longest note, both flash-card faces, a multiple-choice question card
// and an answer card with its marks, each with the question's answer order stored; the
// question card's first display, which establishes and writes the order, is reported on its own.
//
// Beside each, its floor: a bare QTextDocument of the same text at the same size.
//
//   bench_pages [--benchmark_repetitions=N]   (15 by default; QT_QPA_PLATFORM defaults to offscreen)
#include "BenchFolders.h"
#include "ConsoleTool.h"
#include "ContentSource.h"
#include "ContentWriter.h"
#include "IdentityAliases.h"
#include "MedianReporter.h"
#include "controller/IInputSink.h"
#include "controller/IScreenData.h"
#include "controller/ViewClass.h"
#include "model/SqlStatement.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/QuestionData.h"
#include "suite/model/user/AnswerOrderData.h"
#include "suite/model/user/UserDB.h"
#include "suite/view/JRVSuiteViewIdentity.h"
#include "suite/view/StudyOuterView.h"
#include "suite/view/StudyPageView.h"
#include "suite/view/SuiteScreens.h"
#include "view/SuiteView.h"
#include "view/ViewIdentities.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {
constexpr const char* SKU = "DOV";
constexpr const char* APP = "android_suite";
constexpr double LIMIT_MS = 8;
const QSize SCREENS[] = {QSize(480, 800), QSize(1080, 1920)};

// The controller as a page sees it: its data, the target of its toolbar announcement.
class PageData : public IInputSink, public IScreenData {
public:
    bool submitInput(const CommandIdentity*, INavigator*, const QVariant&) override { return false; }
    void dispatchToolbarEvent(const JRVSuiteToolbarEvent&) override {}
    int backgroundColor() const override { return 0x024984; }
    bool isInternetConnection() const override { return false; }
};
PageData g_data;

// One kind of incoming page: its key, and how the models stand before it comes in.
struct Kind {
    const char* name;
    const V* const* key;
    std::function<void()> prepare;
    // Run before each measured page, not measured.
    std::function<void()> beforeEach = {};
};
std::vector<Kind> g_kinds;

QString sizeName(QSize s)
{
    return QString::number(s.width()) + "x" + QString::number(s.height());
}

QString benchName(const Kind& kind, QSize size)
{
    return QString::fromLatin1(kind.name) + "/" + sizeName(size);
}

CommonModel& study(const JRVSuiteApplicationIdentity* app)
{
    AppModel::it().startNewSession(app);
    CommonModel& model = *CommonModel::modelFor(app);
    for (const ChapterData& chapter : model.availableChapters())
        model.selectChapter(chapter.chapterId());
    model.beginStudy(JRVSuiteQuestionStateIdentity::ALL);
    return model;
}

void setSetting(const JRVSuiteAppSettingIdentity* key, const char* value)
{
    AppModel::it().saveAppSetting(key, QString::fromLatin1(value));
}

// Moves the note set to its longest note.
void toLongestNote(CommonModel& model)
{
    int best = 0;
    qsizetype longest = -1;
    const QList<QuestionInfo>& notes = model.questionSet()->question();
    for (int i = 0; i < notes.size(); ++i) {
        const qsizetype n = QuestionData::fetchById(notes[i].questionId()).questionText().size();
        if (n > longest) {
            longest = n;
            best = i;
        }
    }
    for (int i = 0; i < best; ++i)
        model.moveToNextQuestion();
}

void forgetOrder()
{
    UserDB::it().commonPreparedQuery(
        SqlStatement(QStringLiteral("DELETE FROM answer_order WHERE session_id = :session AND question_id = :question"),
                     {{":session", AppModel::it().sessionId()}, {":question", MCModel::it().currentQuestionId()}}));
}

void defineKinds()
{
    const auto note = [] {
        setSetting(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN, "true");
        toLongestNote(study(AppId::JRV_NALVE));
    };
    const auto card = [] {
        setSetting(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN, "true");
        study(AppId::JRV_BRESK);
    };
    // A wrong answer, so that the answer card marks red and blue.
    const auto quiz = [] {
        setSetting(JRVSuiteAppSettingIdentity::MC_STUDY_INSTRUCTIONS_SHOWN, "true");
        setSetting(JRVSuiteAppSettingIdentity::MC_REVIEW_INSTRUCTIONS_SHOWN, "true");
        CommonModel& model = study(AppId::JRV_OSKET);
        const QList<int> order =
            AnswerOrderData::establish(AppModel::it().sessionId(), model.currentQuestionId(), true).answer();
        const int solution = model.currentQuestion().solutionId();
        model.setSelectedAnswerId(order.first() == solution ? order.last() : order.first());
    };
    g_kinds = {
        {"note", &V::RN_ODD_NOTE, note},
        {"flash-card question", &V::FC_QUESTION, card},
        {"flash-card answer", &V::FC_ANSWER, card},
        {"mc question", &V::MC_QUESTION, quiz},
        {"mc answer with marks", &V::MC_ANSWER, quiz},
        {"mc question, order written", &V::MC_QUESTION, quiz, forgetOrder},
    };
}

// Brings the models to the kind's page; false (the run skipped with the cause) where they cannot.
bool prepared(benchmark::State& state, const Kind& kind)
{
    try {
        kind.prepare();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return false;
    }
    return true;
}

// A shown widget of the card area at the screen's size, and a frame of that size to draw into.
struct CardStage {
    explicit CardStage(QSize screen)
        : size(StudyOuterView::cardArea(QSizeF(screen)).size().toSize()),
          frame(size, QImage::Format_ARGB32_Premultiplied)
    {
        host.resize(size);
        host.show();
    }
    QSize size;
    QWidget host;
    QImage frame;
};

// Places a page made from its key on the stage as the navigator adds it.
template <class Page>
Page* placed(Page* page, QWidget& host)
{
    page->setParent(&host);
    page->setGeometry(host.rect());
    page->notifyAdded();
    page->show();
    return page;
}

// Builds the page from its key as the navigator does, fills it, lays it out at the card
// area and draws it once; the answer card marks its answers on the way.
void incomingPage(benchmark::State& state, const Kind& kind, QSize screen)
{
    if (!prepared(state, kind))
        return;
    CardStage stage(screen);
    const ViewClass* viewClass = ViewClass::of(*kind.key);
    for (auto _ : state) {
        if (kind.beforeEach) {
            state.PauseTiming();
            kind.beforeEach();
            state.ResumeTiming();
        }
        std::unique_ptr<SuiteView> page(placed(static_cast<SuiteView*>(viewClass->create(&g_data)), stage.host));
        page->render(&stage.frame);
        benchmark::DoNotOptimize(stage.frame.bits());
        state.PauseTiming();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    auto* probe = placed(static_cast<StudyPageView*>(viewClass->create(&g_data)), stage.host);
    state.SetLabel(QStringLiteral("%1 characters, %2 px high")
                       .arg(probe->pageText()->htmlText().size())
                       .arg(qRound(probe->pageText()->contentHeight()))
                       .toStdString());
    delete probe;
}

QString floorName(const Kind& kind, QSize size)
{
    return benchName(kind, size) + QStringLiteral("/bare text");
}

// The floor of a page: a bare QTextDocument of the page's text (as its field laid it out),
// with the field's font, laid out at the field's width and drawn once into a frame of the
// card area.
void bareText(benchmark::State& state, const Kind& kind, QSize screen)
{
    if (!prepared(state, kind))
        return;
    CardStage stage(screen);
    auto* probe = placed(static_cast<StudyPageView*>(ViewClass::of(*kind.key)->create(&g_data)), stage.host);
    const QTextDocument* laidOut = probe->pageText()->document();
    if (!laidOut) {
        delete probe;
        state.SkipWithError("the page has no text");
        return;
    }
    const QString html = laidOut->toHtml();
    const QFont font = laidOut->defaultFont();
    const qreal width = probe->pageText()->width();
    delete probe;
    for (auto _ : state) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setHtml(html);
        doc.setTextWidth(width);
        QPainter painter(&stage.frame);
        doc.drawContents(&painter);
        painter.end();
        benchmark::DoNotOptimize(stage.frame.bits());
    }
}

class SummaryReporter : public MedianReporter {
public:
    bool printSummary() const
    {
        bool ok = true;
        std::printf("\nMedians in ms (real time): build, fill, lay out and draw the incoming page; goal under %.0f"
                    " ms;\nbeside a bare QTextDocument of the same text, laid out at the same width and drawn\n",
                    LIMIT_MS);
        for (QSize size : SCREENS)
            for (const Kind& kind : g_kinds) {
                const QString name = benchName(kind, size);
                const double ms = realMs(qPrintable(name));
                const double floor = realMs(qPrintable(floorName(kind, size)));
                const bool pass = ms >= 0 && ms < LIMIT_MS;
                ok = ok && pass;
                std::printf("  %-40s %8.3f   %s   bare text %8.3f   x %5.2f\n", qPrintable(name), ms,
                            pass ? "ok  " : "OVER", floor, floor > 0 ? ms / floor : 0.0);
            }
        return ok;
    }
};
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startConsoleTool();
    registerViewIdentities();
    SuiteScreens::bindAll();
    initializeWithRepetitions(argc, argv);

    BenchFolders folders;
    if (!folders.use())
        return 2;
    try {
        Config::setBuiltInDefaults(QStringLiteral("jrvsuite"), QString::fromLatin1(SKU));
        const Guide::StudyGuide guide = ContentSource::read(QStringLiteral(JRV_GUIDE_DIR));
        ContentWriter::write(guide, QDir(folders.install.path()).filePath(ContentDB::fileNameOnDisk()), SKU, APP);
        UserDB::it().install(QString::fromLatin1(SKU), QString::fromLatin1(APP));
        defineKinds();
        for (const Kind& kind : g_kinds)
            kind.prepare();  // every model made and its chapters read once
    } catch (const std::exception& error) {
        std::fprintf(stderr, "set-up failed: %s\n", error.what());
        return 2;
    }

    for (QSize size : SCREENS)
        for (const Kind& kind : g_kinds)
            benchmark::RegisterBenchmark(qPrintable(benchName(kind, size)), [&kind, size](benchmark::State& s) {
                incomingPage(s, kind, size);
            })->Unit(benchmark::kMillisecond);
    for (QSize size : SCREENS)
        for (const Kind& kind : g_kinds)
            benchmark::RegisterBenchmark(qPrintable(floorName(kind, size)), [&kind, size](benchmark::State& s) {
                bareText(s, kind, size);
            })->Unit(benchmark::kMillisecond);

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool ok = reporter.printSummary();
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
