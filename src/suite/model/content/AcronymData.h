#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// An acronym of the guide (content table acros). The definition is the stored text split at
// every ";", untrimmed, empty pieces kept.
class AcronymData {
public:
    AcronymData(const void* lock, int acroId, QString name, const QString& definition);

    int acroId() const { return _acroId; }
    const QString& name() const { return _name; }
    const QStringList& definition() const { return _definition; }

    static AcronymData fetchById(int id);
    // SQL LIKE: ASCII case is ignored, "%" and "_" are wildcards; exactly one row must match,
    // and the record carries the name as stored. MISSING_ACRONYM_ENTRY otherwise.
    static AcronymData fetchByName(const QString& name);
    static QList<AcronymData> fetchAll();

private:
    int _acroId;
    QString _name;
    QStringList _definition;
};
