/*
 * Names the animation keys of the application and declares one constant for each. The objects
 * themselves are made at run time by registerAll() in the source file, so including this header
 * alone gives no usable key.
 */
#pragma once
#include "AnimationIdentity.h"

// The application's animation keys; the controller builds one driver per key.
#define JRV_STANDARD_ANIMATION_IDENTITIES(X)         \
    X(NONE, "none")                                  \
    X(FADE, "fade")                                  \
    X(FLIP_LEFT, "flip left")                        \
    X(FLIP_RIGHT, "flip right")                      \
    X(SLIDE_IN_LEFT, "slide in from left")           \
    X(SLIDE_IN_RIGHT, "slide in from right")         \
    X(SLIDE_OUT_LEFT, "slide out to left")           \
    X(SLIDE_OUT_RIGHT, "slide out to right")         \
    X(SLIDE_OUT_TOP_RIGHT, "slide out to top right") \
    X(SLIDE_OUT_TOP_LEFT, "slide out to top left")   \
    X(SLIDE_IN_BOTTOM, "slide in from bottom")       \
    X(SLIDE_IN_TOP, "slide in from top")             \
    X(PAGE_FORWARD, "page forward")                  \
    X(PAGE_BACKWARD, "page backward")

class StandardAnimationIdentity : public AnimationIdentity {
public:
    JRV_IDENTITY_CONSTANTS(StandardAnimationIdentity, JRV_STANDARD_ANIMATION_IDENTITIES);

private:
    // Private, so that keys come only from the class itself; a second object with the same name
    // would be a different key, since tables compare pointers.
    explicit StandardAnimationIdentity(const QString& name) : AnimationIdentity(name) {}
};
