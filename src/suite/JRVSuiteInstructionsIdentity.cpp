/*
 * Creates the six instruction page keys once and keeps them in a list. The constants are null
 * until registerAll() has run; after that each points to an object that is not freed here, so the
 * pointers can be stored and compared.
 */
#include "JRVSuiteInstructionsIdentity.h"

namespace {
QList<const JRVSuiteInstructionsIdentity*>& allValues()
{
    static QList<const JRVSuiteInstructionsIdentity*> list;
    return list;
}
} // namespace

const JRVSuiteInstructionsIdentity* JRVSuiteInstructionsIdentity::REVIEW_NOTE = nullptr;
const JRVSuiteInstructionsIdentity* JRVSuiteInstructionsIdentity::FLASHCARD_QUESTION = nullptr;
const JRVSuiteInstructionsIdentity* JRVSuiteInstructionsIdentity::FLASHCARD_ANSWER = nullptr;
const JRVSuiteInstructionsIdentity* JRVSuiteInstructionsIdentity::MC_STUDY = nullptr;
const JRVSuiteInstructionsIdentity* JRVSuiteInstructionsIdentity::MC_REVIEW_INCORRECT = nullptr;
const JRVSuiteInstructionsIdentity* JRVSuiteInstructionsIdentity::MC_REVIEW_ALL = nullptr;

JRVSuiteInstructionsIdentity::JRVSuiteInstructionsIdentity(const QString& name)
    : NamedIdentity(name)
{
    allValues().append(this);
}

void JRVSuiteInstructionsIdentity::registerAll()
{
    // REVIEW_NOTE is assigned before the others, so finding it set means the keys exist. Going on
    // would add six more entries to the list and change the constants.
    if (REVIEW_NOTE)
        return;
    REVIEW_NOTE = new JRVSuiteInstructionsIdentity(QStringLiteral("instruction.reviewNote"));
    FLASHCARD_QUESTION = new JRVSuiteInstructionsIdentity(QStringLiteral("instruction.flashCardQuestion"));
    FLASHCARD_ANSWER = new JRVSuiteInstructionsIdentity(QStringLiteral("instruction.flashCardAnswer"));
    MC_STUDY = new JRVSuiteInstructionsIdentity(QStringLiteral("instruction.multipleChoiceStudy"));
    MC_REVIEW_INCORRECT = new JRVSuiteInstructionsIdentity(QStringLiteral("instruction.multipleChoiceReviewIncorrect"));
    MC_REVIEW_ALL = new JRVSuiteInstructionsIdentity(QStringLiteral("instruction.multipleChoiceReviewAll"));
}

// Entries stand in creation order; the list is empty before registration.
const QList<const JRVSuiteInstructionsIdentity*>& JRVSuiteInstructionsIdentity::all()
{
    return allValues();
}
