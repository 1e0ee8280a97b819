#pragma once
#include <QString>
#include <optional>

// The words of the screen-change transitions, typed; the animation table and the drivers hold
// these. Names ("left", "cover", "in", ...) are for display, diagnostics and tests.
namespace AnimationVocabulary {

enum class Kind { Sans, Fade, Flip, Slide, Page };

// The way the moving screens travel, or the edge a page hinges on.
enum class Direction { Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };
// How a slide moves the screens: both together, the incoming one over the still outgoing
// one, or the outgoing one away from the still incoming one.
enum class SlideMode { Push, Cover, Uncover };
// Which screen is the turning page: the outgoing one turns away, or the incoming one turns in.
enum class Tide { Out, In };
// The only way a card flips.
enum class FlipMode { Card };

// The words of one name; none for "none", an empty name or a name that is not one of them.
std::optional<Direction> direction(const QString& name);
std::optional<SlideMode> slideMode(const QString& name);
std::optional<Tide> tide(const QString& name);
std::optional<FlipMode> flipMode(const QString& name);

QString name(Direction direction);
QString name(SlideMode mode);
QString name(Tide tide);
QString name(FlipMode mode);

Direction opposite(Direction direction);

// What a driver hands its transition: a direction and the variant its kind has (the mode of
// a flip or slide, the tide of a page turn). What is not given leaves the transition's default.
struct Motion {
    Kind kind = Kind::Sans;
    std::optional<Direction> direction = std::nullopt;
    std::optional<SlideMode> slideMode = std::nullopt;
    std::optional<Tide> tide = std::nullopt;
    std::optional<FlipMode> flipMode = std::nullopt;

    // The same motion played backwards: a flip turns the other way (only left and right have
    // one), a slide moves the opposite way with cover and uncover swapped (push is not given:
    // the slide's default is push), a page turn keeps its direction with its tide swapped.
    Motion reversed() const;
    QString directionName() const;
    QString variantName() const;

    bool operator==(const Motion&) const = default;
};

}  // namespace AnimationVocabulary
