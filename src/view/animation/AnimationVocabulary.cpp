/*
 * Translates between the typed words of a motion and their names, and works out the motion of a
 * backward run. One table per enum serves both ways, through lookUp() and nameIn(), so a name and
 * its value cannot drift apart. Motion::reversed() relies on opposite() for directions and treats
 * the variant by kind.
 */
#include "view/animation/AnimationVocabulary.h"

#include <array>
#include <utility>

namespace AnimationVocabulary {

namespace {

// The match is exact, case included: "left" is found, "Left" gives nullopt.
template <typename T, size_t N>
std::optional<T> lookUp(const std::array<std::pair<T, const char*>, N>& words, const QString& name)
{
    for (const auto& [word, text] : words)
        if (name == QLatin1String(text))
            return word;
    return std::nullopt;
}

// A value without a row gives a null string, so a new enumerator needs its row here to have a
// name.
template <typename T, size_t N>
QString nameIn(const std::array<std::pair<T, const char*>, N>& words, T word)
{
    for (const auto& [w, text] : words)
        if (w == word)
            return QString::fromLatin1(text);
    return {};
}

// The size must equal the number of rows. A ninth, unfilled slot would hold {Left, nullptr}, and
// an empty name would then look up as Left.
constexpr std::array<std::pair<Direction, const char*>, 8> DIRECTIONS = {{
    {Direction::Left, "left"},
    {Direction::Right, "right"},
    {Direction::Up, "up"},
    {Direction::Down, "down"},
    {Direction::UpLeft, "up-left"},
    {Direction::UpRight, "up-right"},
    {Direction::DownLeft, "down-left"},
    {Direction::DownRight, "down-right"},
}};
constexpr std::array<std::pair<SlideMode, const char*>, 3> SLIDE_MODES = {{
    {SlideMode::Push, "push"},
    {SlideMode::Cover, "cover"},
    {SlideMode::Uncover, "uncover"},
}};
constexpr std::array<std::pair<Tide, const char*>, 2> TIDES = {{{Tide::Out, "out"}, {Tide::In, "in"}}};
constexpr std::array<std::pair<FlipMode, const char*>, 1> FLIP_MODES = {{{FlipMode::Card, "card"}}};

}  // namespace

std::optional<Direction> direction(const QString& name)
{
    return lookUp(DIRECTIONS, name);
}

std::optional<SlideMode> slideMode(const QString& name)
{
    return lookUp(SLIDE_MODES, name);
}

std::optional<Tide> tide(const QString& name)
{
    return lookUp(TIDES, name);
}

std::optional<FlipMode> flipMode(const QString& name)
{
    return lookUp(FLIP_MODES, name);
}

QString name(Direction direction)
{
    return nameIn(DIRECTIONS, direction);
}

QString name(SlideMode mode)
{
    return nameIn(SLIDE_MODES, mode);
}

QString name(Tide tide)
{
    return nameIn(TIDES, tide);
}

QString name(FlipMode mode)
{
    return nameIn(FLIP_MODES, mode);
}

Direction opposite(Direction direction)
{
    switch (direction) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    case Direction::UpLeft:
        return Direction::DownRight;
    case Direction::DownRight:
        return Direction::UpLeft;
    case Direction::UpRight:
        return Direction::DownLeft;
    case Direction::DownLeft:
        return Direction::UpRight;
    }
    // Reached only by a value outside the enumerators, which is given back unchanged.
    return direction;
}

Motion Motion::reversed() const
{
    Motion m = *this;
    switch (kind) {
    case Kind::Flip:
        // An empty optional differs from both values, so a missing direction also takes this
        // branch and the dereference below always has a value.
        if (direction != Direction::Left && direction != Direction::Right)
            m.direction.reset();
        else
            m.direction = opposite(*direction);
        break;
    case Kind::Slide:
        if (direction)
            m.direction = opposite(*direction);
        // Cover to the Right becomes Uncover to the Left, so the screen that came in goes back out
        // the way it came. Push and a missing mode both end up empty, so reversing a Push twice
        // does not restore the mode.
        if (slideMode == SlideMode::Cover)
            m.slideMode = SlideMode::Uncover;
        else if (slideMode == SlideMode::Uncover)
            m.slideMode = SlideMode::Cover;
        else
            m.slideMode.reset();
        break;
    case Kind::Page:
        if (tide)
            m.tide = *tide == Tide::In ? Tide::Out : Tide::In;
        break;
    case Kind::Sans:
    case Kind::Fade:
        break;
    }
    return m;
}

QString Motion::directionName() const
{
    return direction ? name(*direction) : QString();
}

QString Motion::variantName() const
{
    // The first variant set wins; the drivers fill in at most the one their kind uses.
    if (flipMode)
        return name(*flipMode);
    if (slideMode)
        return name(*slideMode);
    if (tide)
        return name(*tide);
    return {};
}

}  // namespace AnimationVocabulary
