/*
 * Creates the four application names that databases carry and lists them in creation order.
 * registerAll() must run before the study app rows are first built, because they copy these
 * pointers.
 */
#include "JRVSuiteDatabaseAppIdentity.h"

namespace {
QList<const JRVSuiteDatabaseAppIdentity*>& allValues()
{
    static QList<const JRVSuiteDatabaseAppIdentity*> list;
    return list;
}
} // namespace

const JRVSuiteDatabaseAppIdentity* JRVSuiteDatabaseAppIdentity::ANDROID_SUITE = nullptr;
const JRVSuiteDatabaseAppIdentity* JRVSuiteDatabaseAppIdentity::ANDROID_RN = nullptr;
const JRVSuiteDatabaseAppIdentity* JRVSuiteDatabaseAppIdentity::ANDROID_SA = nullptr;
const JRVSuiteDatabaseAppIdentity* JRVSuiteDatabaseAppIdentity::ANDROID_MC = nullptr;

JRVSuiteDatabaseAppIdentity::JRVSuiteDatabaseAppIdentity(const QString& name)
    : NamedIdentity(name)
{
    allValues().append(this);
}

void JRVSuiteDatabaseAppIdentity::registerAll()
{
    // ANDROID_SUITE is set first and so stands for the whole set; a repeat call changes nothing.
    if (ANDROID_SUITE)
        return;
    ANDROID_SUITE = new JRVSuiteDatabaseAppIdentity(QStringLiteral("android_suite"));
    ANDROID_RN = new JRVSuiteDatabaseAppIdentity(QStringLiteral("android_RN"));
    // The flash cards row of the study apps uses this name.
    ANDROID_SA = new JRVSuiteDatabaseAppIdentity(QStringLiteral("android_SA"));
    ANDROID_MC = new JRVSuiteDatabaseAppIdentity(QStringLiteral("android_MC"));
}

const QList<const JRVSuiteDatabaseAppIdentity*>& JRVSuiteDatabaseAppIdentity::all()
{
    return allValues();
}
