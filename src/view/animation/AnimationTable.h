#pragma once
#include "view/animation/AnimationVocabulary.h"

#include <QList>
#include <memory>

class AnimationIdentity;
class StandardAnimationIdentity;
class ViewTransition;

// The effects of the standard animation keys, and the transition a driver's run hands on.
// A motion's missing direction or variant leaves the transition its own default.
namespace AnimationTable {

using Kind = AnimationVocabulary::Kind;

struct Effect {
    const StandardAnimationIdentity* key;
    int duration;  // milliseconds
    // Forward; its kind names the driver that serves the key.
    AnimationVocabulary::Motion motion;
};

// One row per key, in the order of the keys; built on first use, after the keys are registered.
const QList<Effect>& standard();
// The row of a key, or nullptr for a key without one.
const Effect* find(const AnimationIdentity* key);

// Drivers keep their durations within [0, 10000] ms.
int clampDuration(double milliseconds);

// A new transition for one run, or none for the driver without one.
std::unique_ptr<ViewTransition> createTransition(int duration, const AnimationVocabulary::Motion& run);

}  // namespace AnimationTable
