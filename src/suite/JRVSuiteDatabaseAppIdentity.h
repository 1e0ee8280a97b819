#pragma once
#include "NamedIdentity.h"

// The application name carried by the user and content databases; the final exam shares the
// multiple-choice name. No registry.
#define JRV_SUITE_DATABASE_APP_IDENTITIES(X) \
    X(ANDROID_SUITE, "android_suite")        \
    X(ANDROID_RN, "android_RN")              \
    X(ANDROID_SA, "android_SA")              \
    X(ANDROID_MC, "android_MC")

class JRVSuiteDatabaseAppIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteDatabaseAppIdentity, JRV_SUITE_DATABASE_APP_IDENTITIES);

private:
    explicit JRVSuiteDatabaseAppIdentity(const QString& name) : NamedIdentity(name) {}
};
