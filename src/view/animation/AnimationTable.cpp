/*
 * Maps each standard animation key to a duration and a forward motion, and turns a motion into a
 * ViewTransition ready to run. The rows live in one list that standard() builds once, and find()
 * hands out pointers into it. createTransition() does not consult the rows: it works from the
 * motion it is given, so a reversed run takes the same path as a forward one.
 */
#include "view/animation/AnimationTable.h"

#include "controller/StandardAnimationIdentity.h"

#include "view/animation/CrossFadeViewTransition.h"
#include "view/animation/PageTurnViewTransition.h"
#include "view/animation/TvxFlipViewTransition.h"
#include "view/animation/TvxSlideViewTransition.h"

#include <algorithm>
#include <cmath>

namespace AnimationTable {

using namespace AnimationVocabulary;
using A = StandardAnimationIdentity;

namespace {
Motion flipMotion(Direction direction)
{
    return {.kind = Kind::Flip, .direction = direction, .flipMode = FlipMode::Card};
}

Motion slideMotion(Direction direction, SlideMode mode)
{
    return {.kind = Kind::Slide, .direction = direction, .slideMode = mode};
}

Motion pageMotion(Direction direction, Tide tide)
{
    return {.kind = Kind::Page, .direction = direction, .tide = tide};
}
}  // namespace

const QList<Effect>& standard()
{
    // Direction is the way the screens travel, not the side they come from: SLIDE_IN_LEFT enters
    // from the left and so moves Right. The two page rows share Left and differ only in tide, just
    // as Motion::reversed() would turn one into the other.
    static const QList<Effect> rows = {
        {A::NONE, 0, {.kind = Kind::Sans}},
        {A::FADE, 500, {.kind = Kind::Fade}},
        {A::FLIP_LEFT, 1000, flipMotion(Direction::Left)},
        {A::FLIP_RIGHT, 1000, flipMotion(Direction::Right)},
        {A::SLIDE_IN_LEFT, 300, slideMotion(Direction::Right, SlideMode::Cover)},
        {A::SLIDE_IN_RIGHT, 300, slideMotion(Direction::Left, SlideMode::Cover)},
        {A::SLIDE_OUT_LEFT, 300, slideMotion(Direction::Left, SlideMode::Push)},
        {A::SLIDE_OUT_RIGHT, 300, slideMotion(Direction::Right, SlideMode::Push)},
        {A::SLIDE_OUT_TOP_RIGHT, 500, slideMotion(Direction::UpRight, SlideMode::Uncover)},
        {A::SLIDE_OUT_TOP_LEFT, 500, slideMotion(Direction::UpLeft, SlideMode::Uncover)},
        {A::SLIDE_IN_BOTTOM, 500, slideMotion(Direction::Up, SlideMode::Cover)},
        {A::SLIDE_IN_TOP, 500, slideMotion(Direction::Down, SlideMode::Cover)},
        {A::PAGE_FORWARD, 500, pageMotion(Direction::Left, Tide::Out)},
        {A::PAGE_BACKWARD, 500, pageMotion(Direction::Left, Tide::In)},
    };
    return rows;
}

const Effect* find(const AnimationIdentity* key)
{
    // Keys match by address, not by content. The list is not changed once built, so a returned
    // pointer stays valid.
    for (const Effect& effect : standard())
        if (effect.key == key)
            return &effect;
    return nullptr;
}

int clampDuration(double milliseconds)
{
    // NaN fails the comparison and gives 0, as does minus infinity; plus infinity gives 10000.
    // This comes first because std::clamp would let NaN through to lround.
    if (!std::isfinite(milliseconds))
        return milliseconds > 0 ? 10000 : 0;
    return static_cast<int>(std::lround(std::clamp(milliseconds, 0.0, 10000.0)));
}

std::unique_ptr<ViewTransition> createTransition(int duration, const Motion& run)
{
    std::unique_ptr<ViewTransition> t;
    switch (run.kind) {
    case Kind::Sans:
        // Sans has to leave here, because setDuration below dereferences t.
        return nullptr;
    case Kind::Fade:
        t = std::make_unique<CrossFadeViewTransition>();
        break;
    case Kind::Flip: {
        auto flip = std::make_unique<TvxFlipViewTransition>();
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
    // Set after the switch so that each kind with a transition gets the same limits: 12500 becomes
    // 10000.
    t->setDuration(clampDuration(duration));
    return t;
}

}  // namespace AnimationTable
