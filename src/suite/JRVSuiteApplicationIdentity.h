#pragma once
#include "NamedIdentity.h"

#include <QList>

// The app types; the name is the configured app-type literal and is stored with each session.
class JRVSuiteApplicationIdentity : public NamedIdentity {
public:
    static const JRVSuiteApplicationIdentity* JRV_SUITE;
    static const JRVSuiteApplicationIdentity* JRV_NALVE;
    static const JRVSuiteApplicationIdentity* JRV_BRESK;
    static const JRVSuiteApplicationIdentity* JRV_OSKET;
    static const JRVSuiteApplicationIdentity* JRV_TEMRIC;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const JRVSuiteApplicationIdentity*>& all();
    // The constant registered under the name, or nullptr.
    static const JRVSuiteApplicationIdentity* lookup(const QString& name);

private:
    explicit JRVSuiteApplicationIdentity(const QString& name);
};
