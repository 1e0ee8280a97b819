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

// Row of a class with values() and, when withLookup, a static lookup() of its own.
template <typename T>
IdentityClassRow identityRow(const QString& className, int count, bool withLookup = false)
{
    IdentityClassRow row;
    row.className = className;
    row.constantCount = count;
    row.constants = [] { return asNamedIdentities(T::values()); };
    if constexpr (requires(const QString& n) { T::lookup(n); }) {
        if (withLookup)
            row.lookup = [](const QString& name) -> const NamedIdentity* { return T::lookup(name); };
    }
    row.registryGroup = className;
    return row;
}
