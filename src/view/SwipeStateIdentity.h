#pragma once
#include "NamedIdentity.h"

#include <QList>

// The states of one candidate gesture while a touch is in progress.
class SwipeStateIdentity : public NamedIdentity {
public:
    static const SwipeStateIdentity* PENDING;
    static const SwipeStateIdentity* VALID;
    static const SwipeStateIdentity* EXPIRED;

    // Creates the constants once; called from registerViewIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const SwipeStateIdentity*>& all();

private:
    explicit SwipeStateIdentity(const QString& name) : NamedIdentity(name) {}
};
