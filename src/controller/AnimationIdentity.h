#pragma once
#include "NamedIdentity.h"

// The key of an animation driver in the engine's animation table and of a shift's animation.
// No name registry; the application's keys are StandardAnimationIdentity.
class AnimationIdentity : public NamedIdentity {
protected:
    explicit AnimationIdentity(const QString& name) : NamedIdentity(name) {}
};
