#pragma once
#include "NamedIdentity.h"

// Progress state of a question; U, S, C and I are stored, A only filters. Registry by letter.
#define JRV_SUITE_QUESTION_STATE_IDENTITIES(X) \
    X(ALL, "A")                                \
    X(UNSEEN, "U")                             \
    X(SEEN, "S")                               \
    X(CORRECT, "C")                            \
    X(INCORRECT, "I")

class JRVSuiteQuestionStateIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteQuestionStateIdentity, JRV_SUITE_QUESTION_STATE_IDENTITIES);

    // The constant registered under the name, or nullptr.
    static const JRVSuiteQuestionStateIdentity* lookup(const QString& name);

private:
    explicit JRVSuiteQuestionStateIdentity(const QString& name);
};
