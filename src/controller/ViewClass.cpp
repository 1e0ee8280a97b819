#include "ViewClass.h"

#include "TestReset.h"

#include <QHash>

namespace {
QHash<const ViewIdentity*, ViewClass*>& descriptors()
{
    static QHash<const ViewIdentity*, ViewClass*> instance;
    return instance;
}
}

const ViewClass* ViewClass::of(const ViewIdentity* key)
{
    if (key == nullptr)
        return nullptr;
    ViewClass*& slot = descriptors()[key];
    if (slot == nullptr)
        slot = new ViewClass(key);
    return slot;
}

void ViewClass::bind(const ViewIdentity* key, Factory factory)
{
    if (key == nullptr)
        return;
    of(key);
    TestReset::exchange(descriptors()[key]->_factory, std::move(factory));
}

QList<const ViewIdentity*> ViewClass::keys()
{
    return descriptors().keys();
}

QObject* ViewClass::create(IInputSink* data) const
{
    return _factory ? _factory(data) : nullptr;
}
