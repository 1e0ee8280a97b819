/*
 * Constructs the app-type constants and files each one in a registry private to this file, which
 * lookup() later searches by name.
 */
#include "JRVSuiteApplicationIdentity.h"

#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/QuestionTypeIdentity.h"

namespace {
// Built on the first call, so it exists before any constructor adds to it.
NameRegistry<JRVSuiteApplicationIdentity>& registry()
{
    static NameRegistry<JRVSuiteApplicationIdentity> r;
    return r;
}
}  // namespace

JRVSuiteApplicationIdentity::JRVSuiteApplicationIdentity(const QString& name,
                                                         const JRVSuiteDatabaseAppIdentity* database,
                                                         const QuestionTypeIdentity* questionType)
    : NamedIdentity(name), _database(database), _questionType(questionType)
{
    // The base class is already constructed here, so the name is set before the pointer is handed
    // over.
    registry().add(this);
}

JRV_IDENTITY_REGISTRATION(JRVSuiteApplicationIdentity, JRV_SUITE_APPLICATION_IDENTITIES);

const JRVSuiteApplicationIdentity* JRVSuiteApplicationIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
