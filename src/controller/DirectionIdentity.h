#pragma once
#include "NamedIdentity.h"

#include <QList>

// Directions of the flip, slide and page-turn drivers; the names reach the transitions.
class DirectionIdentity : public NamedIdentity {
public:
    static const DirectionIdentity* NONE;
    static const DirectionIdentity* UP;
    static const DirectionIdentity* DOWN;
    static const DirectionIdentity* LEFT;
    static const DirectionIdentity* RIGHT;
    static const DirectionIdentity* UP_LEFT;
    static const DirectionIdentity* UP_RIGHT;
    static const DirectionIdentity* DOWN_LEFT;
    static const DirectionIdentity* DOWN_RIGHT;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const DirectionIdentity*>& all();

private:
    explicit DirectionIdentity(const QString& name) : NamedIdentity(name) {}
};
