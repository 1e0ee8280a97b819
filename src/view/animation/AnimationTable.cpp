#include "view/animation/AnimationTable.h"

#include "view/animation/CrossFadeViewTransition.h"
#include "view/animation/PageTurnViewTransition.h"
#include "view/animation/TvxFlipViewTransition.h"
#include "view/animation/TvxSlideViewTransition.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace AnimationTable {

const QList<Effect>& standard()
{
    static const QList<Effect> rows = {
        {QStringLiteral("none"), Kind::Sans, 0, {}, {}},
        {QStringLiteral("fade"), Kind::Fade, 500, {}, {}},
        {QStringLiteral("flip left"), Kind::Flip, 1000, QStringLiteral("left"), QStringLiteral("card")},
        {QStringLiteral("flip right"), Kind::Flip, 1000, QStringLiteral("right"), QStringLiteral("card")},
        {QStringLiteral("slide in from left"), Kind::Slide, 300, QStringLiteral("right"), QStringLiteral("cover")},
        {QStringLiteral("slide in from right"), Kind::Slide, 300, QStringLiteral("left"), QStringLiteral("cover")},
        {QStringLiteral("slide out to left"), Kind::Slide, 300, QStringLiteral("left"), QStringLiteral("push")},
        {QStringLiteral("slide out to right"), Kind::Slide, 300, QStringLiteral("right"), QStringLiteral("push")},
        {QStringLiteral("slide out to top right"), Kind::Slide, 500, QStringLiteral("up-right"), QStringLiteral("uncover")},
        {QStringLiteral("slide out to top left"), Kind::Slide, 500, QStringLiteral("up-left"), QStringLiteral("uncover")},
        {QStringLiteral("slide in from bottom"), Kind::Slide, 500, QStringLiteral("up"), QStringLiteral("cover")},
        {QStringLiteral("slide in from top"), Kind::Slide, 500, QStringLiteral("down"), QStringLiteral("cover")},
        {QStringLiteral("page forward"), Kind::Page, 500, QStringLiteral("left"), QStringLiteral("out")},
        {QStringLiteral("page backward"), Kind::Page, 500, QStringLiteral("left"), QStringLiteral("in")},
    };
    return rows;
}

std::optional<Effect> find(const QString& keyName)
{
    for (const Effect& s : standard())
        if (s.key == keyName)
            return s;
    return std::nullopt;
}

int clampDuration(double milliseconds)
{
    if (!std::isfinite(milliseconds))
        return milliseconds > 0 ? 10000 : 0;
    return static_cast<int>(std::lround(std::clamp(milliseconds, 0.0, 10000.0)));
}

static QString oppositeDirection(const QString& direction)
{
    static const QHash<QString, QString> opposite = {
        {QStringLiteral("up"), QStringLiteral("down")},
        {QStringLiteral("down"), QStringLiteral("up")},
        {QStringLiteral("left"), QStringLiteral("right")},
        {QStringLiteral("right"), QStringLiteral("left")},
        {QStringLiteral("up-left"), QStringLiteral("down-right")},
        {QStringLiteral("down-right"), QStringLiteral("up-left")},
        {QStringLiteral("up-right"), QStringLiteral("down-left")},
        {QStringLiteral("down-left"), QStringLiteral("up-right")},
    };
    return opposite.value(direction);  // "none" has no opposite: none is given
}

RunParameters runParameters(Kind kind, const QString& direction, const QString& variant, bool forward)
{
    const QString given = direction == QLatin1String("none") ? QString() : direction;
    const QString givenVariant = variant == QLatin1String("none") ? QString() : variant;
    if (forward)
        return {given, givenVariant};
    switch (kind) {
    case Kind::Flip: {
        QString d;
        if (direction == QLatin1String("left"))
            d = QStringLiteral("right");
        else if (direction == QLatin1String("right"))
            d = QStringLiteral("left");
        return {d, givenVariant};
    }
    case Kind::Slide: {
        QString m;
        if (variant == QLatin1String("cover"))
            m = QStringLiteral("uncover");
        else if (variant == QLatin1String("uncover"))
            m = QStringLiteral("cover");
        return {oppositeDirection(direction), m};
    }
    case Kind::Page: {
        QString t;
        if (variant == QLatin1String("in"))
            t = QStringLiteral("out");
        else if (variant == QLatin1String("out"))
            t = QStringLiteral("in");
        return {given, t};
    }
    case Kind::Sans:
    case Kind::Fade:
        break;
    }
    return {given, givenVariant};
}

std::unique_ptr<ViewTransition> createTransition(Kind kind, int duration, const QString& direction,
                                                 const QString& variant, bool forward)
{
    const RunParameters run = runParameters(kind, direction, variant, forward);
    std::unique_ptr<ViewTransition> t;
    switch (kind) {
    case Kind::Sans:
        return nullptr;
    case Kind::Fade:
        t = std::make_unique<CrossFadeViewTransition>();
        break;
    case Kind::Flip: {
        auto flip = std::make_unique<TvxFlipViewTransition>();
        if (!run.variant.isEmpty())
            flip->setMode(run.variant);
        if (!run.direction.isEmpty())
            flip->setDirection(run.direction);
        t = std::move(flip);
        break;
    }
    case Kind::Slide: {
        auto slide = std::make_unique<TvxSlideViewTransition>();
        if (!run.direction.isEmpty())
            slide->setDirection(run.direction);
        if (!run.variant.isEmpty())
            slide->setMode(run.variant);
        t = std::move(slide);
        break;
    }
    case Kind::Page: {
        auto page = std::make_unique<PageTurnViewTransition>();
        if (!run.direction.isEmpty())
            page->setDirection(run.direction);
        if (!run.variant.isEmpty())
            page->setTide(run.variant);
        t = std::move(page);
        break;
    }
    }
    t->setDuration(clampDuration(duration));
    return t;
}

std::unique_ptr<ViewTransition> createTransition(const Effect& effect, bool forward)
{
    return createTransition(effect.kind, effect.duration, effect.direction, effect.variant, forward);
}

}  // namespace AnimationTable
