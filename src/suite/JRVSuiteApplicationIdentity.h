#pragma once
#include "NamedIdentity.h"

// The app types; the name is the configured app-type literal and is stored with each session.
#define JRV_SUITE_APPLICATION_IDENTITIES(X) \
    X(JRV_SUITE, "jrvsuite")                \
    X(JRV_NALVE, "jrvnalve")                \
    X(JRV_BRESK, "jrvbresk")                \
    X(JRV_OSKET, "jrvosket")                \
    X(JRV_TEMRIC, "jrvtemric")

class JRVSuiteApplicationIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteApplicationIdentity, JRV_SUITE_APPLICATION_IDENTITIES);

    // The constant registered under the name, or nullptr.
    static const JRVSuiteApplicationIdentity* lookup(const QString& name);

private:
    explicit JRVSuiteApplicationIdentity(const QString& name);
};
