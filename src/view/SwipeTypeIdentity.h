#pragma once
#include "NamedIdentity.h"

#include <QList>

// The gestures a screen receives at the end of a touch.
class SwipeTypeIdentity : public NamedIdentity {
public:
    static const SwipeTypeIdentity* NONE;
    static const SwipeTypeIdentity* UP;
    static const SwipeTypeIdentity* DOWN;
    static const SwipeTypeIdentity* LEFT;
    static const SwipeTypeIdentity* RIGHT;
    static const SwipeTypeIdentity* UP_LEFT;
    static const SwipeTypeIdentity* UP_RIGHT;
    static const SwipeTypeIdentity* DOWN_LEFT;
    static const SwipeTypeIdentity* DOWN_RIGHT;
    static const SwipeTypeIdentity* TAP;

    // Creates the constants once; called from registerViewIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const SwipeTypeIdentity*>& all();

private:
    explicit SwipeTypeIdentity(const QString& name) : NamedIdentity(name) {}
};
