/*
 * Keeps the acronym list in memory and answers look-ups by linear search, handing out pointers
 * into its own list that callers must not delete.
 */
#include "suite/model/content/AcronymSet.h"

#include "AccessGuard.h"

#include <memory>

namespace {
const struct SetLock {
} lock;
}  // namespace

AcronymSet::AcronymSet(const void* key, QList<AcronymData> acronyms) : _acronyms(std::move(acronyms))
{
    if (key == nullptr || key != &lock)
        throw AccessError("Invalid class access. Use AcronymSet factory methods");
}

AcronymSet& AcronymSet::it()
{
    // A failed load leaves no instance; the next use tries again.
    return SingleInstance<AcronymSet>::get([] { return new AcronymSet(&lock, AcronymData::fetchAll()); });
}

const AcronymData* AcronymSet::fetchById(int id) const
{
    for (const AcronymData& a : _acronyms)
        if (a.acroId() == id)
            return &a;
    return nullptr;
}

const AcronymData* AcronymSet::fetchByName(const QString& name) const
{
    for (const AcronymData& a : _acronyms)
        if (a.name() == name)
            return &a;
    return nullptr;
}

// Of two equal names the look-up and the map differ: with "ABC" under ids 1 and 4, fetchByName
// gives the record of id 1, while insert overwrites and leaves the definition of id 4.
QMap<QString, QStringList> AcronymSet::acroMap() const
{
    QMap<QString, QStringList> map;
    for (const AcronymData& a : _acronyms)
        map.insert(a.name(), a.definition());
    return map;
}
