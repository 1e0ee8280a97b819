// Renders frames of every transition into a QImage at two screen sizes and prints the median
// time per frame, and that of the slowest frame, beside the median time of one plain blit of
// the same snapshot.
//   bench_transitions [rounds] [name part] [--frames]   (QT_QPA_PLATFORM defaults to offscreen)
// A name part keeps only the transitions whose names hold it; --frames lists every frame's
// median beside the blit's.
#include "gui/SyntheticPage.h"
#include "view/animation/CrossFadeViewTransition.h"
#include "view/animation/PageTurnViewTransition.h"
#include "view/animation/TvxFlipViewTransition.h"
#include "view/animation/TvxSlideViewTransition.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace AnimationVocabulary;

struct Case {
    const char* name;
    std::function<std::unique_ptr<ViewTransition>()> make;
};

template <typename T>
std::unique_ptr<ViewTransition> with(std::function<void(T&)> set)
{
    auto t = std::make_unique<T>();
    set(*t);
    return t;
}

// The thread's own processor time in milliseconds: what a frame costs, without the time the
// machine gave to other work meanwhile.
double cpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Times `paint` once per frame on a fresh painter, as a widget's paint event would, each
// frame right after one plain blit of the snapshot, so that both see the same load of the
// machine. Gives the median of each, and the slowest frame: the largest of the frames' own
// medians over the rounds.
struct Medians {
    double frame, blit, slowest;
    std::vector<double> frames;  // each frame's median over the rounds
};
Medians timeFrames(QImage& target, const QImage& snapshot, int frames, int rounds,
                   const std::function<void(QPainter&, qreal)>& paint)
{
    std::vector<double> frameMs, blitMs;
    std::vector<std::vector<double>> perFrame(static_cast<size_t>(frames));
    for (int r = 0; r < rounds + 1; ++r)
        for (int i = 0; i < frames; ++i) {
            const qreal p = (i + 0.5) / frames;
            double start = cpuMs();
            {
                QPainter painter(&target);
                painter.drawImage(0, 0, snapshot);
            }
            const double blit = cpuMs() - start;
            start = cpuMs();
            {
                QPainter painter(&target);
                paint(painter, p);
            }
            const double frame = cpuMs() - start;
            if (r > 0) {  // the first round warms caches up
                blitMs.push_back(blit);
                frameMs.push_back(frame);
                perFrame[size_t(i)].push_back(frame);
            }
        }
    std::vector<double> each;
    for (const auto& f : perFrame)
        each.push_back(median(f));
    return {median(frameMs), median(blitMs), *std::max_element(each.begin(), each.end()), each};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int rounds = 9;
    QString only;
    bool listFrames = false;
    for (const QString& arg : app.arguments().mid(1)) {
        bool number = false;
        const int n = arg.toInt(&number);
        if (number)
            rounds = std::max(1, n);
        else if (arg == QLatin1String("--frames"))
            listFrames = true;
        else
            only = arg;
    }
    constexpr int FRAMES = 60;

    const std::vector<Case> cases = {
        {"fade", [] { return std::make_unique<CrossFadeViewTransition>(); }},
        {"slide left cover",
         [] {
             return with<TvxSlideViewTransition>([](auto& t) {
                 t.setDirection(Direction::Left);
                 t.setMode(SlideMode::Cover);
             });
         }},
        {"slide left push",
         [] {
             return with<TvxSlideViewTransition>([](auto& t) {
                 t.setDirection(Direction::Left);
                 t.setMode(SlideMode::Push);
             });
         }},
        {"slide up-right uncover",
         [] {
             return with<TvxSlideViewTransition>([](auto& t) {
                 t.setDirection(Direction::UpRight);
                 t.setMode(SlideMode::Uncover);
             });
         }},
        {"slide up-left push",
         [] {
             return with<TvxSlideViewTransition>([](auto& t) {
                 t.setDirection(Direction::UpLeft);
                 t.setMode(SlideMode::Push);
             });
         }},
        {"page forward (left, out)",
         [] {
             return with<PageTurnViewTransition>([](auto& t) {
                 t.setDirection(Direction::Left);
                 t.setTide(Tide::Out);
             });
         }},
        {"page backward (left, in)",
         [] {
             return with<PageTurnViewTransition>([](auto& t) {
                 t.setDirection(Direction::Left);
                 t.setTide(Tide::In);
             });
         }},
        {"page up, out",
         [] {
             return with<PageTurnViewTransition>([](auto& t) {
                 t.setDirection(Direction::Up);
                 t.setTide(Tide::Out);
             });
         }},
        {"flip left", [] { return with<TvxFlipViewTransition>([](auto& t) { t.setDirection(Direction::Left); }); }},
        {"flip down", [] { return with<TvxFlipViewTransition>([](auto& t) { t.setDirection(Direction::Down); }); }},
    };

    for (const QSize size : {QSize(480, 800), QSize(1080, 1920)}) {
        const QImage outgoing = syntheticPage(size, QColor(0x2E, 0x7D, 0x32), "OUT");
        const QImage incoming = syntheticPage(size, QColor(0xC6, 0x28, 0x28), "IN");
        QImage target(size, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::black);

        const QImage blitSource = outgoing.convertToFormat(QImage::Format_RGB32);
        std::printf("\n%dx%d, raster engine, %d frames x %d rounds (median per frame; blit timed beside each frame)\n",
                    size.width(), size.height(), FRAMES, rounds);
        std::printf("%-28s %10s %10s %8s %12s %8s\n", "transition", "frame ms", "blit ms", "x blit", "slowest ms",
                    "x blit");
        for (const Case& c : cases) {
            if (!QString::fromLatin1(c.name).contains(only))
                continue;
            auto t = c.make();
            t->setBackgroundColor(QColor(0x02, 0x49, 0x84));
            t->setSnapshots(outgoing, incoming);
            const Medians m = timeFrames(target, blitSource, FRAMES, rounds, [&](QPainter& p, qreal progress) {
                t->renderFrame(p, QSizeF(size), progress);
            });
            std::printf("%-28s %10.3f %10.3f %8.2f %12.3f %8.2f\n", c.name, m.frame, m.blit, m.frame / m.blit,
                        m.slowest, m.slowest / m.blit);
            if (listFrames)
                for (size_t i = 0; i < m.frames.size(); ++i)
                    std::printf("    frame %2zu %10.3f %8.2f\n", i, m.frames[i], m.frames[i] / m.blit);
        }
    }
    return 0;
}
