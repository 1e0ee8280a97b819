#pragma once
#include "NamedIdentity.h"

#include <QList>

// How an aspect layout sizes its element within its area.
class ScaleModeIdentity : public NamedIdentity {
public:
    static const ScaleModeIdentity* NONE;
    static const ScaleModeIdentity* STRETCH;
    static const ScaleModeIdentity* FIT_WIDTH;
    static const ScaleModeIdentity* FIT_HEIGHT;
    static const ScaleModeIdentity* FIT_INSIDE;
    static const ScaleModeIdentity* FIT_OUTSIDE;

    // Creates the constants once; called from registerViewIdentities().
    static void registerAll();
    // Every constant, in declaration order.
    static const QList<const ScaleModeIdentity*>& all();

private:
    explicit ScaleModeIdentity(const QString& name) : NamedIdentity(name) {}
};
