#pragma once
#include "NamedIdentity.h"

// The kinds of study material; names equal the content database's question_type names. No registry.
#define JRV_QUESTION_TYPE_IDENTITIES(X) \
    X(REVIEWNOTE, "ReviewNotes")        \
    X(SINGLE_ANSWER, "Single-Answer")   \
    X(MULTIPLE_CHOICE, "Multiple-Choice")

class QuestionTypeIdentity : public NamedIdentity {
public:
    JRV_IDENTITY_CONSTANTS(QuestionTypeIdentity, JRV_QUESTION_TYPE_IDENTITIES);

private:
    explicit QuestionTypeIdentity(const QString& name) : NamedIdentity(name) {}
};
