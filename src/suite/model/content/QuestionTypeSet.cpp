/*
 * Holds the loaded question types and finds them by id, name, abbreviation or identity with a
 * linear search. The pointers returned lead into the set's own list, so callers must not delete
 * them.
 */
#include "suite/model/content/QuestionTypeSet.h"

#include "AccessGuard.h"

#include <memory>

namespace {
const struct SetLock {
} lock;
}  // namespace

QuestionTypeSet::QuestionTypeSet(const void* key, QList<QuestionTypeData> types) : _types(std::move(types))
{
    if (key == nullptr || key != &lock)
        throw AccessError("Invalid class access. Use QuestionTypeSet factory methods");
}

QuestionTypeSet& QuestionTypeSet::it()
{
    // A failed load leaves no instance; the next use tries again.
    return SingleInstance<QuestionTypeSet>::get(
        [] { return new QuestionTypeSet(&lock, QuestionTypeData::fetchAll()); });
}

const QuestionTypeData* QuestionTypeSet::fetchById(int id) const
{
    for (const QuestionTypeData& t : _types)
        if (t.typeId() == id)
            return &t;
    return nullptr;
}

// Names are compared exactly, with case, and so are abbreviations in fetchByAbbr.
const QuestionTypeData* QuestionTypeSet::fetchByName(const QString& name) const
{
    for (const QuestionTypeData& t : _types)
        if (t.typeName() == name)
            return &t;
    return nullptr;
}

const QuestionTypeData* QuestionTypeSet::fetchByAbbr(const QString& abbr) const
{
    for (const QuestionTypeData& t : _types)
        if (t.abbr() == abbr)
            return &t;
    return nullptr;
}

const QuestionTypeData* QuestionTypeSet::fetchByIdentity(const QuestionTypeIdentity* identity) const
{
    // Types with an unknown name have a null identity. Without this test a null argument would
    // match the first of them and return an unrelated type.
    if (!identity)
        return nullptr;
    for (const QuestionTypeData& t : _types)
        if (t.identity() == identity)
            return &t;
    return nullptr;
}
