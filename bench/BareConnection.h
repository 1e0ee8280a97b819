#pragma once
// What the benchmarks need to open the app's files on a bare connection of their own.
#include "model/DatabaseBase.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

// The key of the app's files.
class KeySource : public DatabaseBase {
public:
    using DatabaseBase::DatabaseBase;
    static QByteArray key() { return generateKey(KeySource(QString())._theSeed); }
};

inline void must(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}
