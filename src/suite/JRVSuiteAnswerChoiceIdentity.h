/*
 * Declares the answer letters from one list macro; the constructor is private, so outside code
 * uses the shared pointers and can't build a letter from a name.
 */
#pragma once
#include "NamedIdentity.h"

// The answer letters, in shown order. No registry.
#define JRV_SUITE_ANSWER_CHOICE_IDENTITIES(X) \
    X(A, "A")                                 \
    X(B, "B")                                 \
    X(C, "C")                                 \
    X(D, "D")

class JRVSuiteAnswerChoiceIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(JRVSuiteAnswerChoiceIdentity, JRV_SUITE_ANSWER_CHOICE_IDENTITIES);

private:
    explicit JRVSuiteAnswerChoiceIdentity(const QString& name) : NamedIdentity(name) {}
};
