/*
 * Bundles acronym definitions with two look-ups, name to id and id to name, which query
 * AcronymData when called, not when bundled.
 */
#include "suite/view/GuideAcronyms.h"

#include "suite/model/content/AcronymData.h"
#include "suite/model/content/AcronymSet.h"

#include <utility>

TvxTextField::Acronyms GuideAcronyms::of(QMap<QString, QStringList> definitions)
{
    return {std::move(definitions), [](const QString& name) { return AcronymData::fetchByName(name).acroId(); },
            [](int id) { return AcronymData::fetchById(id).name(); }};
}

TvxTextField::Acronyms GuideAcronyms::all()
{
    return of(AcronymSet::it().acroMap());
}
