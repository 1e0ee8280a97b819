#include "JRVSuiteApplicationIdentity.h"

namespace {
QList<const JRVSuiteApplicationIdentity*>& allValues()
{
    static QList<const JRVSuiteApplicationIdentity*> list;
    return list;
}

NameRegistry<JRVSuiteApplicationIdentity>& registry()
{
    static NameRegistry<JRVSuiteApplicationIdentity> r;
    return r;
}
} // namespace

const JRVSuiteApplicationIdentity* JRVSuiteApplicationIdentity::JRV_SUITE = nullptr;
const JRVSuiteApplicationIdentity* JRVSuiteApplicationIdentity::JRV_NALVE = nullptr;
const JRVSuiteApplicationIdentity* JRVSuiteApplicationIdentity::JRV_BRESK = nullptr;
const JRVSuiteApplicationIdentity* JRVSuiteApplicationIdentity::JRV_OSKET = nullptr;
const JRVSuiteApplicationIdentity* JRVSuiteApplicationIdentity::JRV_TEMRIC = nullptr;

JRVSuiteApplicationIdentity::JRVSuiteApplicationIdentity(const QString& name)
    : NamedIdentity(name)
{
    registry().add(this);
    allValues().append(this);
}

void JRVSuiteApplicationIdentity::registerAll()
{
    if (JRV_SUITE)
        return;
    JRV_SUITE = new JRVSuiteApplicationIdentity(QStringLiteral("jrvsuite"));
    JRV_NALVE = new JRVSuiteApplicationIdentity(QStringLiteral("jrvnalve"));
    JRV_BRESK = new JRVSuiteApplicationIdentity(QStringLiteral("jrvbresk"));
    JRV_OSKET = new JRVSuiteApplicationIdentity(QStringLiteral("jrvosket"));
    JRV_TEMRIC = new JRVSuiteApplicationIdentity(QStringLiteral("jrvtemric"));
}

const QList<const JRVSuiteApplicationIdentity*>& JRVSuiteApplicationIdentity::all()
{
    return allValues();
}

const JRVSuiteApplicationIdentity* JRVSuiteApplicationIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
