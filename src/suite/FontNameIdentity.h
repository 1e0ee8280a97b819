#pragma once
#include "NamedIdentity.h"

#include <QList>

// The font families of study pages and cards, in the order the setup screens offer them. No registry.
class FontNameIdentity : public NamedIdentity {
public:
    static const FontNameIdentity* ARIAL;
    static const FontNameIdentity* COURIER_NEW;
    static const FontNameIdentity* GEORGIA;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const FontNameIdentity*>& all();

private:
    explicit FontNameIdentity(const QString& name);
};
