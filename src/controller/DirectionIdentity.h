#pragma once
#include "NamedIdentity.h"

// The directions a screen change can name, for the controller's vocabulary. The drivers hold
// their own typed directions (AnimationVocabulary); nothing converts between the two.
#define JRV_DIRECTION_IDENTITIES(X) \
    X(NONE, "none")                 \
    X(UP, "up")                     \
    X(DOWN, "down")                 \
    X(LEFT, "left")                 \
    X(RIGHT, "right")               \
    X(UP_LEFT, "up-left")           \
    X(UP_RIGHT, "up-right")         \
    X(DOWN_LEFT, "down-left")       \
    X(DOWN_RIGHT, "down-right")

class DirectionIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(DirectionIdentity, JRV_DIRECTION_IDENTITIES);

private:
    explicit DirectionIdentity(const QString& name) : NamedIdentity(name) {}
};
