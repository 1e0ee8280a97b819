#pragma once
#include "controller/ViewIdentity.h"

#include <QList>
#include <QString>
#include <functional>

class QObject;
class IInputSink;

// A screen class as a value: what the navigation tables, the engine and the drivers hold
// and compare in place of a widget class. There is exactly one descriptor per screen key,
// so descriptors compare by address (two page classes that share a widget base class are
// still two descriptors).
//
// The core never creates a screen. The view code binds a factory to each key at start-up
// (tests bind fakes); a navigator calls create() when it brings the screen in.
//
//   ViewClass::bind(JRVSuiteViewIdentity::BLANK, [](IInputSink* data) { return new BlankView(data); });
//   const ViewClass* blank = ViewClass::of(JRVSuiteViewIdentity::BLANK);
class ViewClass {
public:
    // Builds a screen whose data is `data` (the controller). The result is a QObject that
    // implements IEngineView (a SuiteView in the application); the caller takes ownership.
    using Factory = std::function<QObject*(IInputSink* data)>;

    ViewClass(const ViewClass&) = delete;
    ViewClass& operator=(const ViewClass&) = delete;

    // The one descriptor of the key, created on first request and never destroyed;
    // nullptr for a null key.
    static const ViewClass* of(const ViewIdentity* key);
    // Binds (or replaces) the factory of the key's descriptor.
    static void bind(const ViewIdentity* key, Factory factory);
    // The keys that have a descriptor, in no particular order.
    static QList<const ViewIdentity*> keys();

    const ViewIdentity* key() const { return _key; }
    const QString& name() const { return _key->name(); }
    bool hasFactory() const { return bool(_factory); }
    // A new screen, or nullptr when no factory is bound.
    QObject* create(IInputSink* data) const;

private:
    explicit ViewClass(const ViewIdentity* key) : _key(key) {}

    const ViewIdentity* _key;
    Factory _factory;
};
