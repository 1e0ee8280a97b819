#pragma once
#include "NamedIdentity.h"

#include <QList>
#include <QString>
#include <functional>

// One row per identity class, walked by the identity tests. A new identity class adds its row
// in IdentityCatalog.cpp; classes that share one name registry give the same registryGroup.
struct IdentityClassRow {
    QString className;
    int constantCount = 0;
    std::function<QList<const NamedIdentity*>()> constants;
    // Empty when the class keeps no registry.
    std::function<const NamedIdentity*(const QString&)> lookup;
    QString registryGroup;
};

QList<IdentityClassRow> identityClassRows();

template <typename T>
QList<const NamedIdentity*> asNamedIdentities(const QList<const T*>& list)
{
    QList<const NamedIdentity*> out;
    for (const T* item : list)
        out << item;
    return out;
}

// Row of a class with a static all(). withLookup: the class's own static lookup() is its registry.
template <typename T>
IdentityClassRow identityRow(const QString& className, int count, bool withLookup = false)
{
    IdentityClassRow row;
    row.className = className;
    row.constantCount = count;
    row.constants = [] { return asNamedIdentities(T::all()); };
    if constexpr (requires(const QString& n) { T::lookup(n); }) {
        if (withLookup)
            row.lookup = [](const QString& name) -> const NamedIdentity* { return T::lookup(name); };
    }
    row.registryGroup = className;
    return row;
}

// Row of a class whose constants register in the registry of a base class.
template <typename T, typename Base>
IdentityClassRow identityRowInRegistryOf(const QString& className, int count, const QString& baseName)
{
    IdentityClassRow row = identityRow<T>(className, count);
    row.lookup = [](const QString& name) -> const NamedIdentity* { return Base::lookup(name); };
    row.registryGroup = baseName;
    return row;
}
