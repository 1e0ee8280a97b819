/*
 * Registers the question states by their letter as each is constructed, so that lookup() can turn
 * a stored "C" back into the CORRECT constant.
 */
#include "JRVSuiteQuestionStateIdentity.h"

namespace {
NameRegistry<JRVSuiteQuestionStateIdentity>& registry()
{
    static NameRegistry<JRVSuiteQuestionStateIdentity> r;
    return r;
}
}  // namespace

JRVSuiteQuestionStateIdentity::JRVSuiteQuestionStateIdentity(const QString& name) : NamedIdentity(name)
{
    registry().add(this);
}

JRV_IDENTITY_REGISTRATION(JRVSuiteQuestionStateIdentity, JRV_SUITE_QUESTION_STATE_IDENTITIES);

const JRVSuiteQuestionStateIdentity* JRVSuiteQuestionStateIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
