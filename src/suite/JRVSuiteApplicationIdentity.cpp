/*
 * Registers the app types by name as they are constructed, in a registry built on first use, so
 * that lookup() can turn a stored name into its constant.
 */
#include "JRVSuiteApplicationIdentity.h"

namespace {
NameRegistry<JRVSuiteApplicationIdentity>& registry()
{
    static NameRegistry<JRVSuiteApplicationIdentity> r;
    return r;
}
}  // namespace

JRVSuiteApplicationIdentity::JRVSuiteApplicationIdentity(const QString& name) : NamedIdentity(name)
{
    registry().add(this);
}

JRV_IDENTITY_REGISTRATION(JRVSuiteApplicationIdentity, JRV_SUITE_APPLICATION_IDENTITIES);

const JRVSuiteApplicationIdentity* JRVSuiteApplicationIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
