#pragma once
#include <QHash>
#include <QList>
#include <QString>

#include <type_traits>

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

// An identity class writes its constants once, as a list macro beside the class. An entry is
// the constant, its name and any further arguments of the class's constructor:
//
//     #define JRV_FONT_SIZE_IDENTITIES(X) X(SMALL, "Small", 24) X(MEDIUM, "Medium", 28)
//
// In the class's public section
//
//     JRV_IDENTITY_CONSTANTS(FontSizeIdentity, JRV_FONT_SIZE_IDENTITIES);
//
// declares each `static const FontSizeIdentity* NAME` (null until registerAll()), registerAll()
// and all(); the class's source file holds
//
//     JRV_IDENTITY_REGISTRATION(FontSizeIdentity, JRV_FONT_SIZE_IDENTITIES);
//
// whose registerAll() builds the constants once, in list order, through the class's own
// constructor (which may add each to a name registry), and whose all() lists them in that order.
// Comments inside a list are /* */: a // comment would swallow the line continuation.
#define JRV_IDENTITY_DECLARE_(NAME, ...) static inline const ListedIdentity* NAME = nullptr;
#define JRV_IDENTITY_MAKE_(NAME, ...) NAME = make(__VA_ARGS__);

#define JRV_IDENTITY_CONSTANTS(Class, LIST)                                            \
    using ListedIdentity = Class;                                                      \
    LIST(JRV_IDENTITY_DECLARE_)                                                        \
    /* Creates the constants once; called at start-up, before any constant is read. */ \
    static void registerAll();                                                         \
    /* Every constant, in list order. */                                               \
    static const QList<const Class*>& all()

#define JRV_IDENTITY_REGISTRATION(Class, LIST)                               \
    namespace {                                                              \
    QList<const Class*>& listedConstants()                                   \
    {                                                                        \
        static QList<const Class*> list;                                     \
        return list;                                                         \
    }                                                                        \
    }                                                                        \
    void Class::registerAll()                                                \
    {                                                                        \
        if (!listedConstants().isEmpty())                                    \
            return;                                                          \
        const auto make = [](const char* name, auto... further) {            \
            auto* identity = new Class(QString::fromUtf8(name), further...); \
            listedConstants().append(identity);                              \
            return identity;                                                 \
        };                                                                   \
        LIST(JRV_IDENTITY_MAKE_)                                             \
    }                                                                        \
    const QList<const Class*>& Class::all()                                  \
    {                                                                        \
        return listedConstants();                                            \
    }                                                                        \
    static_assert(std::is_base_of_v<NamedIdentity, Class>, #Class " is an identity class")
