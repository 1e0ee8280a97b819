/*
 * Turns an effect into the transition object that plays it. A key is looked up in a fixed table,
 * its direction and variant names are parsed into a Motion, the motion is reversed for a backward
 * run, and a new transition of the matching class receives what the motion holds. runParameters
 * follows the same path but ends in names, so it reports what createTransition would apply. The
 * table is the only state, and it is constant.
 */
#include "view/animation/AnimationTable.h"

#include "view/animation/CrossFadeViewTransition.h"
#include "view/animation/PageTurnViewTransition.h"
#include "view/animation/TvxFlipViewTransition.h"
#include "view/animation/TvxSlideViewTransition.h"

#include <algorithm>
#include <cmath>

namespace AnimationTable {

using AnimationVocabulary::Motion;

const QList<Effect>& standard()
{
    // Built at the first call and kept, so the returned reference stays valid between calls. The
    // direction is the way the screens travel, not the side in the key: "slide in from left" moves
    // "right".
    static const QList<Effect> rows = {
        {QStringLiteral("none"), Kind::Sans, 0, {}, {}},
        {QStringLiteral("fade"), Kind::Fade, 500, {}, {}},
        {QStringLiteral("flip left"), Kind::Flip, 1000, QStringLiteral("left"), QStringLiteral("card")},
        {QStringLiteral("flip right"), Kind::Flip, 1000, QStringLiteral("right"), QStringLiteral("card")},
        {QStringLiteral("slide in from left"), Kind::Slide, 300, QStringLiteral("right"), QStringLiteral("cover")},
        {QStringLiteral("slide in from right"), Kind::Slide, 300, QStringLiteral("left"), QStringLiteral("cover")},
        {QStringLiteral("slide out to left"), Kind::Slide, 300, QStringLiteral("left"), QStringLiteral("push")},
        {QStringLiteral("slide out to right"), Kind::Slide, 300, QStringLiteral("right"), QStringLiteral("push")},
        {QStringLiteral("slide out to top right"), Kind::Slide, 500, QStringLiteral("up-right"),
         QStringLiteral("uncover")},
        {QStringLiteral("slide out to top left"), Kind::Slide, 500, QStringLiteral("up-left"),
         QStringLiteral("uncover")},
        {QStringLiteral("slide in from bottom"), Kind::Slide, 500, QStringLiteral("up"), QStringLiteral("cover")},
        {QStringLiteral("slide in from top"), Kind::Slide, 500, QStringLiteral("down"), QStringLiteral("cover")},
        {QStringLiteral("page forward"), Kind::Page, 500, QStringLiteral("left"), QStringLiteral("out")},
        {QStringLiteral("page backward"), Kind::Page, 500, QStringLiteral("left"), QStringLiteral("in")},
    };
    return rows;
}

// Compares keys exactly, case included, and returns a copy of the row. The key "none" does find a
// row, of Kind::Sans, which differs from the empty result for an unknown key.
std::optional<Effect> find(const QString& keyName)
{
    for (const Effect& s : standard())
        if (s.key == keyName)
            return s;
    return std::nullopt;
}

int clampDuration(double milliseconds)
{
    // lround has no usable result for these values. Positive infinity becomes 10000; negative
    // infinity and NaN become 0, because NaN > 0 is false.
    if (!std::isfinite(milliseconds))
        return milliseconds > 0 ? 10000 : 0;
    return static_cast<int>(std::lround(std::clamp(milliseconds, 0.0, 10000.0)));
}

// For "slide in from left", forward gives "right" and "cover", backward "left" and "uncover". For
// "slide out to left", backward gives "right" and an empty variant.
RunParameters runParameters(Kind kind, const QString& direction, const QString& variant, bool forward)
{
    const Motion m = Motion::of(kind, direction, variant);
    const Motion run = forward ? m : m.reversed();
    return {run.directionName(), run.variantName()};
}

std::unique_ptr<ViewTransition> createTransition(int duration, const Motion& run)
{
    std::unique_ptr<ViewTransition> t;
    switch (run.kind) {
    case Kind::Sans:
        // Returns before setDuration below, which would otherwise be called on a null pointer.
        return nullptr;
    case Kind::Fade:
        t = std::make_unique<CrossFadeViewTransition>();
        break;
    case Kind::Flip: {
        auto flip = std::make_unique<TvxFlipViewTransition>();
        // Setters are called just for values the motion holds; an absent one leaves the
        // transition's own default in place.
        if (run.flipMode)
            flip->setMode(*run.flipMode);
        if (run.direction)
            flip->setDirection(*run.direction);
        t = std::move(flip);
        break;
    }
    case Kind::Slide: {
        auto slide = std::make_unique<TvxSlideViewTransition>();
        if (run.direction)
            slide->setDirection(*run.direction);
        if (run.slideMode)
            slide->setMode(*run.slideMode);
        t = std::move(slide);
        break;
    }
    case Kind::Page: {
        auto page = std::make_unique<PageTurnViewTransition>();
        if (run.direction)
            page->setDirection(*run.direction);
        if (run.tide)
            page->setTide(*run.tide);
        t = std::move(page);
        break;
    }
    }
    // Replaces the duration the transition's constructor chose.
    t->setDuration(clampDuration(duration));
    return t;
}

std::unique_ptr<ViewTransition> createTransition(Kind kind, int duration, const QString& direction,
                                                 const QString& variant, bool forward)
{
    const Motion m = Motion::of(kind, direction, variant);
    return createTransition(duration, forward ? m : m.reversed());
}
std::unique_ptr<ViewTransition> createTransition(const Effect& effect, bool forward)
{
    return createTransition(effect.kind, effect.duration, effect.direction, effect.variant, forward);
}

}  // namespace AnimationTable
