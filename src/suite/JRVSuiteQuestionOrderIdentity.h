#pragma once
#include "NamedIdentity.h"

// Order of a session's questions; any stored text but "shuffled" means sequential. No registry.
#define JRV_SUITE_QUESTION_ORDER_IDENTITIES(X) \
    X(SEQUENTIAL, "sequential")                \
    X(SHUFFLED, "shuffled")

class JRVSuiteQuestionOrderIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteQuestionOrderIdentity, JRV_SUITE_QUESTION_ORDER_IDENTITIES);

private:
    explicit JRVSuiteQuestionOrderIdentity(const QString& name) : NamedIdentity(name) {}
};
