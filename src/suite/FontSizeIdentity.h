#pragma once
#include "NamedIdentity.h"

#include <QList>

// The text sizes of study pages and cards, in the order the setup screens offer them; the name is
// the stored value of the fontSize setting.
class FontSizeIdentity : public NamedIdentity {
public:
    static const FontSizeIdentity* SMALL;
    static const FontSizeIdentity* MEDIUM;
    static const FontSizeIdentity* LARGE;
    static const FontSizeIdentity* XLARGE;
    static const FontSizeIdentity* XXLARGE;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const FontSizeIdentity*>& all();
    // The constant registered under the name, or nullptr.
    static const FontSizeIdentity* lookup(const QString& name);

    int size() const { return _size; }

private:
    FontSizeIdentity(const QString& name, int size);

    int _size;
};
