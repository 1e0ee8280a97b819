#pragma once
#include "NamedIdentity.h"

#include <QList>

// The application name carried by the user and content databases; the final exam shares the
// multiple-choice name. No registry.
class JRVSuiteDatabaseAppIdentity : public NamedIdentity {
public:
    static const JRVSuiteDatabaseAppIdentity* ANDROID_SUITE;
    static const JRVSuiteDatabaseAppIdentity* ANDROID_RN;
    static const JRVSuiteDatabaseAppIdentity* ANDROID_SA;
    static const JRVSuiteDatabaseAppIdentity* ANDROID_MC;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const JRVSuiteDatabaseAppIdentity*>& all();

private:
    explicit JRVSuiteDatabaseAppIdentity(const QString& name);
};
