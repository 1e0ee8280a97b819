#pragma once
#include "NamedIdentity.h"

// The states of one candidate gesture while a touch is in progress.
#define JRV_SWIPE_STATE_IDENTITIES(X) \
    X(PENDING, "pending")             \
    X(VALID, "valid")                 \
    X(EXPIRED, "expired")

class SwipeStateIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(SwipeStateIdentity, JRV_SWIPE_STATE_IDENTITIES);

private:
    explicit SwipeStateIdentity(const QString& name) : NamedIdentity(name) {}
};
