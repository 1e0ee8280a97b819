#pragma once
#include "view/TvxTextField.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace GuideAcronyms {
// The acronyms a field of the guide marks: these definitions, with the records of the
// content's acronym table behind the ids (a name is found as the table finds it, ignoring
// ASCII case).
TvxTextField::Acronyms of(QMap<QString, QStringList> definitions);
// Every acronym of the guide.
TvxTextField::Acronyms all();
}  // namespace GuideAcronyms
