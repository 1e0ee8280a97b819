/*
 * Keeps the scale modes in one X-macro list that feeds both the class's constants here and the
 * registration in the source file, so the two cannot drift apart.
 */
#pragma once
#include "NamedIdentity.h"

// How an aspect layout sizes its element within its area.
#define JRV_SCALE_MODE_IDENTITIES(X) \
    X(NONE, "none")                  \
    X(STRETCH, "stretch")            \
    X(FIT_WIDTH, "fit width")        \
    X(FIT_HEIGHT, "fit height")      \
    X(FIT_INSIDE, "fit inside")      \
    X(FIT_OUTSIDE, "fit outside")

class ScaleModeIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(ScaleModeIdentity, JRV_SCALE_MODE_IDENTITIES);

private:
    explicit ScaleModeIdentity(const QString& name) : NamedIdentity(name) {}
};
