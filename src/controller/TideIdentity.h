#pragma once
#include "NamedIdentity.h"

#include <QList>

// Page-turn tides: IN turns the new page in over the old one, OUT turns the old page away.
class TideIdentity : public NamedIdentity {
public:
    static const TideIdentity* NONE;
    static const TideIdentity* IN;
    static const TideIdentity* OUT;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const TideIdentity*>& all();

private:
    explicit TideIdentity(const QString& name) : NamedIdentity(name) {}
};
