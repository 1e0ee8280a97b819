#pragma once
#include "view/animation/AnimationVocabulary.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class ViewTransition;

// The effects of the standard animation keys, and what a driver's run hands its
// transition forward and backward. Directions, modes and tides travel as their names
// ("left", "up-right", "cover", "in", ...); an empty text means "not given": the transition
// keeps its own default.
namespace AnimationTable {

using Kind = AnimationVocabulary::Kind;

struct Effect {
    QString key;        // the key's name, e.g. "slide in from right"
    Kind kind;          // which driver serves it
    int duration;       // milliseconds
    QString direction;  // flip, slide, page
    QString variant;    // the mode of a flip or slide, the tide of a page turn
};

// One row per key, in the order of the keys.
const QList<Effect>& standard();
std::optional<Effect> find(const QString& keyName);

// Drivers keep their durations within [0, 10000] ms.
int clampDuration(double milliseconds);

struct RunParameters {
    QString direction;
    QString variant;
};
// The names of the run's motion: the row's own forward, reversed() backward.
RunParameters runParameters(Kind kind, const QString& direction, const QString& variant, bool forward);

// A new transition for one run, or none for the driver without one.
std::unique_ptr<ViewTransition> createTransition(int duration, const AnimationVocabulary::Motion& run);
std::unique_ptr<ViewTransition> createTransition(Kind kind, int duration, const QString& direction,
                                                 const QString& variant, bool forward);
std::unique_ptr<ViewTransition> createTransition(const Effect& effect, bool forward);

}  // namespace AnimationTable
