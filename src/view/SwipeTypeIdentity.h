/*
 * Keeps the gestures in one X-macro list, which the class and its registration both expand, so a
 * gesture added there reaches both.
 */
#pragma once
#include "NamedIdentity.h"

// The gestures a screen receives at the end of a touch.
#define JRV_SWIPE_TYPE_IDENTITIES(X) \
    X(NONE, "none")                  \
    X(UP, "up")                      \
    X(DOWN, "down")                  \
    X(LEFT, "left")                  \
    X(RIGHT, "right")                \
    X(UP_LEFT, "up-left")            \
    X(UP_RIGHT, "up-right")          \
    X(DOWN_LEFT, "down-left")        \
    X(DOWN_RIGHT, "down-right")      \
    X(TAP, "tap")

class SwipeTypeIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(SwipeTypeIdentity, JRV_SWIPE_TYPE_IDENTITIES);

private:
    // Private, so outside code cannot make an identity that is missing from the list.
    explicit SwipeTypeIdentity(const QString& name) : NamedIdentity(name) {}
};
