/*
 * Pairs each instruction page constant with its resource key.
 */
#pragma once
#include "NamedIdentity.h"

// Resource keys of the instruction pages shown before a page or card's content. No registry.
#define JRV_SUITE_INSTRUCTIONS_IDENTITIES(X)                            \
    X(REVIEW_NOTE, "instruction.reviewNote")                            \
    X(FLASHCARD_QUESTION, "instruction.flashCardQuestion")              \
    X(FLASHCARD_ANSWER, "instruction.flashCardAnswer")                  \
    X(MC_STUDY, "instruction.multipleChoiceStudy")                      \
    X(MC_REVIEW_INCORRECT, "instruction.multipleChoiceReviewIncorrect") \
    X(MC_REVIEW_ALL, "instruction.multipleChoiceReviewAll")

// Flash cards have a key for each side, multiple choice one for study and two for review; no row
// names the final exam.
class JRVSuiteInstructionsIdentity : public NamedIdentity {
public:
    // The source file repeats the texts when it creates the objects, so change both together.
    JRV_IDENTITY_CONSTANTS(JRVSuiteInstructionsIdentity, JRV_SUITE_INSTRUCTIONS_IDENTITIES);

private:
    explicit JRVSuiteInstructionsIdentity(const QString& name) : NamedIdentity(name) {}
};
