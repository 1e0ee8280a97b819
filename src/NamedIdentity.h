#pragma once
#include <QHash>
#include <QString>

// Base of every identity class: a class whose only instances are its named constants.
// Constants are created once by each class's registerAll() (see Identities.cpp) and
// compared by address; the name is only for storage, look-up and resource keys.
class NamedIdentity {
public:
    virtual ~NamedIdentity() = default;
    NamedIdentity(const NamedIdentity&) = delete;
    NamedIdentity& operator=(const NamedIdentity&) = delete;

    const QString& name() const { return _name; }
    QString toString() const { return _name; }

protected:
    explicit NamedIdentity(QString name) : _name(std::move(name)) {}

private:
    QString _name;
};

// A class-wide map from name to constant, shared by a class and the classes derived from it.
// A later constant with a name already present replaces the earlier one.
template <typename T>
class NameRegistry {
public:
    void add(const T* identity) { _byName.insert(identity->name(), identity); }
    const T* lookup(const QString& name) const { return _byName.value(name, nullptr); }
    QList<const T*> all() const { return _byName.values(); }

private:
    QHash<QString, const T*> _byName;
};
