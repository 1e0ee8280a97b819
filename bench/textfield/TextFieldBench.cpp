// The rich text field's display update on the sample guide: setting the text of its longest
// note and of a multiple-choice card, and one rebuild at a new size, each drawn once, beside a
// bare QTextDocument setHtml, setTextWidth and drawContents of the same text at the same size,
// at 480x800 and 1080x1920. The first setting of a text, with its acronym marking and look-ups
// in the encrypted content.db, is reported on its own.
//
//   bench_textfield [--benchmark_repetitions=N]   (15 by default; QT_QPA_PLATFORM defaults to offscreen)
#include "BenchFolders.h"
#include "ConsoleTool.h"
#include "ContentSource.h"
#include "ContentWriter.h"
#include "MedianReporter.h"
#include "suite/AppPaths.h"
#include "suite/model/content/AcronymSet.h"
#include "suite/model/content/ContentDB.h"
#include "suite/view/GuideAcronyms.h"
#include "view/TvxTextField.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
constexpr const char* SKU = "DOV";
constexpr const char* APP = "android_MC";
const QString FAMILY = QStringLiteral("Arial");
// The number goes to the field's format, the importer and the bare document's pixel size, so both
// sides of a ratio are laid out at one size.
constexpr int SIZE = 28;  // the setup's default, "Medium"
constexpr double LIMIT_MS = 8;
constexpr double LIMIT_RATIO = 3;

// The name becomes part of the benchmark's name, so two texts must not share one.
struct Text {
    const char* name;
    QString html;
};
// Filled once in main, before anything is registered. The registered benchmarks keep references to
// its elements, so it must not grow or be reassigned until they have run.
std::vector<Text> g_texts;
QMap<QString, QStringList> g_acros;
const QSize SCREENS[] = {QSize(480, 800), QSize(1080, 1920)};

QString sizeName(QSize s)
{
    return QString::number(s.width()) + "x" + QString::number(s.height());
}

// The card screens' HTML: question, line break, one list item per answer in its answer span.
QString cardHtml(const Guide::MultipleChoice& q)
{
    QString html = q.question + QStringLiteral("<br/><ol>");
    // The letter follows the position: answer 0 gets the class answerA, answer 2 answerC. It is
    // put in before the answer's text, so a percent marker inside an answer is not taken for one
    // of the template's own.
    for (int i = 0; i < q.answers.size(); ++i)
        html += QStringLiteral("<li><span class='answer%1'>%2</span></li>").arg(QChar('A' + i)).arg(q.answers[i]);
    return html + QStringLiteral("</ol>");
}

// A field as a card screen fills it, shown so that it is laid out.
std::unique_ptr<TvxTextField> newField(QSize size)
{
    auto field = std::make_unique<TvxTextField>();
    field->resize(size);
    field->show();
    // Name and size are set on the importer class, not on this field, so they must be in place
    // before a caller gives the field its first text.
    TvxTextFieldHtmlImporter::setFontName(FAMILY);
    TvxTextFieldHtmlImporter::setFontSize(SIZE);
    field->setTextFormat({FAMILY, SIZE, {}});
    return field;
}

void draw(TvxTextField& field, QImage& target)
{
    field.render(&target);
}

// The yardstick: each call builds a new document, so parsing, layout and painting are all in its
// time, with nothing carried over from the call before.
void bare(const QString& html, QImage& target)
{
    QTextDocument doc;
    QFont font = QApplication::font();
    font.setFamilies({FAMILY});
    font.setPixelSize(SIZE);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    doc.setTextWidth(target.width());
    // drawContents paints no page background, and a new QImage holds undefined pixels; without the
    // fill the text would also land on top of the previous iteration's.
    target.fill(Qt::white);
    QPainter p(&target);
    doc.drawContents(&p, QRectF(target.rect()));
}

void setText(benchmark::State& state, const Text& text, QSize size)
{
    auto field = newField(size);
    field->setAcros(GuideAcronyms::of(g_acros));
    field->setHtmlText(text.html);  // marks once; the measured settings import the marked text
    const QString marked = field->htmlText();
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    // Only the loop's body is timed; making the field, the first marking and the image stay
    // outside.
    for (auto _ : state) {
        field->setHtmlText(marked);
        draw(*field, target);
    }
}

void bareText(benchmark::State& state, const Text& text, QSize size)
{
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        bare(text.html, target);
}

// A rotation: the other orientation, then back, each one rebuild and one paint.
void rebuild(benchmark::State& state, const Text& text, QSize size)
{
    auto field = newField(size);
    field->setAcros(GuideAcronyms::of(g_acros));
    field->setHtmlText(text.html);
    // The turned size comes first because the field already has the other one. For 480x800 the
    // widths run 800, 480, 800 and so on, so each resize is a real change; starting with the
    // field's own size would make the first one do nothing.
    const QSize sizes[] = {size.transposed(), size};
    QImage targets[] = {QImage(sizes[0], QImage::Format_ARGB32_Premultiplied),
                        QImage(sizes[1], QImage::Format_ARGB32_Premultiplied)};
    int turn = 0;
    for (auto _ : state) {
        field->resize(sizes[turn]);
        draw(*field, targets[turn]);
        turn = 1 - turn;
    }
}

// Alternates the same two sizes as rebuild, so both figures mix the two orientations alike.
void bareRebuild(benchmark::State& state, const Text& text, QSize size)
{
    const QSize sizes[] = {size.transposed(), size};
    QImage targets[] = {QImage(sizes[0], QImage::Format_ARGB32_Premultiplied),
                        QImage(sizes[1], QImage::Format_ARGB32_Premultiplied)};
    int turn = 0;
    for (auto _ : state) {
        bare(text.html, targets[turn]);
        turn = 1 - turn;
    }
}

// A new page's field: the map, then its first text, marked with a look-up per acronym found.
void firstSetting(benchmark::State& state, const Text& text, QSize size)
{
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Making the field is kept out of the time; handing it the acronym map is not.
        state.PauseTiming();
        auto field = newField(size);
        state.ResumeTiming();
        field->setAcros(GuideAcronyms::of(g_acros));
        field->setHtmlText(text.html);
        draw(*field, target);
        state.PauseTiming();
        // Destroyed here while the clock is stopped; left to the end of the scope, the destructor
        // would run after timing had resumed.
        field.reset();
        state.ResumeTiming();
    }
}

// Gives for example "set/note/480x800". Registration and summary both build their names here,
// because the summary finds its figures by name.
QString benchName(const char* what, const Text& text, QSize size)
{
    return QString::fromLatin1(what) + "/" + text.name + "/" + sizeName(size);
}

// Has to be the reporter of the run and be asked for its summary afterwards. Its result becomes
// the exit code.
class SummaryReporter : public MedianReporter {
public:
    bool printSummary() const
    {
        // One line over the limit turns this false for good, but the remaining lines are still
        // printed. The first settings further down are not judged.
        bool ok = true;
        std::printf("\nMedians in ms (real time), one update = the change and one paint; goal: field under %.0f ms"
                    " and within %.0fx the bare figure\n",
                    LIMIT_MS, LIMIT_RATIO);
        std::printf("  %-30s %10s %10s %8s\n", "update", "field", "bare", "ratio");
        for (QSize size : SCREENS)
            for (const Text& text : g_texts)
                for (const char* what : {"set", "rebuild"}) {
                    const QString name = benchName(what, text, size);
                    const double field = realMs(qPrintable(name));
                    // The first letter tells "set" from "rebuild"; any further entry in the list
                    // would need its own choice here.
                    const double bareMs = realMs(
                        qPrintable(benchName(what[0] == 's' ? "bare set" : "bare rebuild", text, size)));
                    // Both limits must hold. A field at 6 ms against a bare 2.5 passes, as 3 x 2.5
                    // is 7.5; against a bare 1.5 it is over, as the limit is then 4.5, though 6 is
                    // under 8. A negative figure on either side fails.
                    const bool pass = field >= 0 && field < LIMIT_MS && field <= LIMIT_RATIO * bareMs;
                    ok = ok && pass;
                    std::printf("  %-30s %10.3f %10.3f %8.2f   %s\n", qPrintable(name), field, bareMs,
                                bareMs > 0 ? field / bareMs : 0.0, pass ? "ok" : "OVER");
                }
        std::printf("\nFirst setting of a text on a new field (acronym marking with its look-ups, import, paint):\n");
        for (QSize size : SCREENS)
            for (const Text& text : g_texts) {
                const QString name = benchName("first set", text, size);
                std::printf("  %-30s %10.3f\n", qPrintable(name), realMs(qPrintable(name)));
            }
        return ok;
    }
};
}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is made, which picks the platform then. A value already set by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startConsoleTool();
    initializeWithRepetitions(argc, argv);

    BenchFolders folders;
    if (!folders.use())
        return 2;
    try {
        const Guide::StudyGuide guide = ContentSource::read(QStringLiteral(JRV_GUIDE_DIR));
        // The file is written first and then opened with the same SKU and APP; the acronym map is
        // taken after that.
        ContentWriter::write(guide, QDir(folders.install.path()).filePath(ContentDB::fileNameOnDisk()), SKU, APP);
        ContentDB::it().open(SKU, APP);
        g_acros = AcronymSet::it().acroMap();
        // The longest note, and the card that names the most acronyms.
        auto acronymsIn = [](const QString& html) {
            int n = 0;
            // Counts whole words, every occurrence: "AB" is found in "AB test" but not in "ABC".
            // Escaping makes a dot or bracket in an acronym match only itself.
            for (auto it = g_acros.cbegin(); it != g_acros.cend(); ++it)
                n += html.count(QRegularExpression("\\b" + QRegularExpression::escape(it.key()) + "\\b"));
            return n;
        };
        QString longest;
        QString card;
        // Starts below zero so that a card without acronyms can still be chosen. On a tie the
        // earlier card stays: counts of 0, 2, 2 pick the second.
        int cardAcronyms = -1;
        for (const Guide::Chapter& c : guide.chapters) {
            for (const Guide::Note& n : c.notes)
                if (n.html.size() > longest.size())
                    longest = n.html;
            for (const Guide::MultipleChoice& q : c.multipleChoice)
                if (const int n = acronymsIn(cardHtml(q)); n > cardAcronyms) {
                    card = cardHtml(q);
                    cardAcronyms = n;
                }
        }
        if (longest.isEmpty() || card.isEmpty())
            throw std::runtime_error("the guide has no notes or no multiple-choice questions");
        g_texts = {{"note", longest}, {"card", card}};
        std::printf("%lld acronyms in the map\n", static_cast<long long>(g_acros.size()));
        // Marks each text once, untimed, and reports how many acronyms were marked. As this
        // precedes the runs, "first set" measures the first text of a field, not of the process.
        for (const Text& text : g_texts) {
            auto field = newField(SCREENS[0]);
            field->setAcros(GuideAcronyms::of(g_acros));
            field->setHtmlText(text.html);
            std::printf("%s: %lld characters, %lld acronyms marked\n", text.name,
                        static_cast<long long>(text.html.size()),
                        static_cast<long long>(field->htmlText().count(QStringLiteral("class='acro'"))));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "set-up failed: %s\n", error.what());
        return 2;
    }

    for (QSize size : SCREENS)
        for (const Text& text : g_texts) {
            auto add = [&](const char* what, void (*fn)(benchmark::State&, const Text&, QSize)) {
                // The text is captured by reference, which binds to the element in g_texts and
                // outlives this loop; the size is a loop copy and has to be captured by value.
                benchmark::RegisterBenchmark(qPrintable(benchName(what, text, size)), [fn, &text,
                                                                                       size](benchmark::State& s) {
                    fn(s, text, size);
                })->Unit(benchmark::kMillisecond);
            };
            // Two screens, two texts and five acts make 20 benchmarks. These words must match
            // those the summary looks up.
            add("set", setText);
            add("bare set", bareText);
            add("rebuild", rebuild);
            add("bare rebuild", bareRebuild);
            add("first set", firstSetting);
        }

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool ok = reporter.printSummary();
    benchmark::Shutdown();
    // 0 when every judged update is within its limits, 1 when one is over; 2 is left for a failed
    // set-up.
    return ok ? 0 : 1;
}
