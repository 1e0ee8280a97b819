#pragma once
#include "AnimationIdentity.h"

#include <QList>

// The application's animation keys; the controller builds one driver per key.
class StandardAnimationIdentity : public AnimationIdentity {
public:
    static const StandardAnimationIdentity* NONE;
    static const StandardAnimationIdentity* FADE;
    static const StandardAnimationIdentity* FLIP_LEFT;
    static const StandardAnimationIdentity* FLIP_RIGHT;
    static const StandardAnimationIdentity* SLIDE_IN_LEFT;
    static const StandardAnimationIdentity* SLIDE_IN_RIGHT;
    static const StandardAnimationIdentity* SLIDE_OUT_LEFT;
    static const StandardAnimationIdentity* SLIDE_OUT_RIGHT;
    static const StandardAnimationIdentity* SLIDE_OUT_TOP_RIGHT;
    static const StandardAnimationIdentity* SLIDE_OUT_TOP_LEFT;
    static const StandardAnimationIdentity* SLIDE_IN_BOTTOM;
    static const StandardAnimationIdentity* SLIDE_IN_TOP;
    static const StandardAnimationIdentity* PAGE_FORWARD;
    static const StandardAnimationIdentity* PAGE_BACKWARD;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const StandardAnimationIdentity*>& all();

private:
    explicit StandardAnimationIdentity(const QString& name) : AnimationIdentity(name) {}
};
