#pragma once
#include "suite/model/content/AcronymData.h"

#include <QList>
#include <QMap>

// The acronyms, loaded from content.db on the first it() and kept for the process; a failed
// load leaves no instance. Names are compared exactly, with case.
class AcronymSet {
public:
    AcronymSet(const void* lock, QList<AcronymData> acronyms);
    static AcronymSet& it();

    const QList<AcronymData>& acronymSet() const { return _acronyms; }
    const AcronymData* fetchById(int id) const;
    const AcronymData* fetchByName(const QString& name) const;
    // A new map at every call, built in ascending id: of two equal names the later wins.
    QMap<QString, QStringList> acroMap() const;

private:
    QList<AcronymData> _acronyms;
};
