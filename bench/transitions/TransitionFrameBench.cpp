// Renders frames of every transition into a QImage at two screen sizes and prints the median
// time per frame beside the median time of one plain blit of the same snapshot.
//   bench_transitions [rounds]      (QT_QPA_PLATFORM defaults to offscreen)
#include "gui/SyntheticPage.h"
#include "view/animation/CrossFadeViewTransition.h"
#include "view/animation/PageTurnViewTransition.h"
#include "view/animation/TvxFlipViewTransition.h"
#include "view/animation/TvxSlideViewTransition.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Times `paint` once per frame on a fresh painter, as a widget's paint event would.
std::vector<double> timeFrames(QImage& target, int frames, int rounds, const std::function<void(QPainter&, qreal)>& paint)
{
    std::vector<double> ms;
    ms.reserve(size_t(frames) * rounds);
    QElapsedTimer clock;
    for (int r = 0; r < rounds + 1; ++r)
        for (int i = 0; i < frames; ++i) {
            const qreal p = (i + 0.5) / frames;
            clock.start();
            {
                QPainter painter(&target);
                paint(painter, p);
            }
            const double elapsed = clock.nsecsElapsed() / 1e6;
            if (r > 0)  // the first round warms caches up
                ms.push_back(elapsed);
        }
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    constexpr int FRAMES = 60;

    const std::vector<Case> cases = {
        {"fade", [] { return std::make_unique<CrossFadeViewTransition>(); }},
        {"slide left cover", [] { return with<TvxSlideViewTransition>([](auto& t) { t.setDirection("left"); t.setMode("cover"); }); }},
        {"slide left push", [] { return with<TvxSlideViewTransition>([](auto& t) { t.setDirection("left"); t.setMode("push"); }); }},
        {"slide up-right uncover", [] { return with<TvxSlideViewTransition>([](auto& t) { t.setDirection("up-right"); t.setMode("uncover"); }); }},
        {"slide up-left push", [] { return with<TvxSlideViewTransition>([](auto& t) { t.setDirection("up-left"); t.setMode("push"); }); }},
        {"page forward (left, out)", [] { return with<PageTurnViewTransition>([](auto& t) { t.setDirection("left"); t.setTide("out"); }); }},
        {"page backward (left, in)", [] { return with<PageTurnViewTransition>([](auto& t) { t.setDirection("left"); t.setTide("in"); }); }},
        {"page up, out", [] { return with<PageTurnViewTransition>([](auto& t) { t.setDirection("up"); t.setTide("out"); }); }},
        {"flip left", [] { return with<TvxFlipViewTransition>([](auto& t) { t.setDirection("left"); }); }},
        {"flip down", [] { return with<TvxFlipViewTransition>([](auto& t) { t.setDirection("down"); }); }},
    };

    for (const QSize size : {QSize(480, 800), QSize(1080, 1920)}) {
        const QImage outgoing = syntheticPage(size, QColor(0x2E, 0x7D, 0x32), "OUT");
        const QImage incoming = syntheticPage(size, QColor(0xC6, 0x28, 0x28), "IN");
        QImage target(size, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::black);

        const QImage blitSource = outgoing.convertToFormat(QImage::Format_RGB32);
        const double blit = median(timeFrames(target, FRAMES, rounds, [&](QPainter& p, qreal) { p.drawImage(0, 0, blitSource); }));

        std::printf("\n%dx%d, raster engine, %d frames x %d rounds; plain blit %.3f ms\n", size.width(), size.height(), FRAMES,
                    rounds, blit);
        std::printf("%-28s %12s %10s\n", "transition", "median ms", "x blit");
        for (const Case& c : cases) {
            auto t = c.make();
            t->setBackgroundColor(QColor(0x02, 0x49, 0x84));
            t->setSnapshots(outgoing, incoming);
            const double ms = median(timeFrames(target, FRAMES, rounds, [&](QPainter& p, qreal progress) {
                t->renderFrame(p, QSizeF(size), progress);
            }));
            std::printf("%-28s %12.3f %10.2f\n", c.name, ms, ms / blit);
        }
    }
    return 0;
}
