#pragma once
#include "NamedIdentity.h"

#include <QList>

// Resource keys of the instruction pages shown before a page or card's content. No registry.
class JRVSuiteInstructionsIdentity : public NamedIdentity {
public:
    static const JRVSuiteInstructionsIdentity* REVIEW_NOTE;
    static const JRVSuiteInstructionsIdentity* FLASHCARD_QUESTION;
    static const JRVSuiteInstructionsIdentity* FLASHCARD_ANSWER;
    static const JRVSuiteInstructionsIdentity* MC_STUDY;
    static const JRVSuiteInstructionsIdentity* MC_REVIEW_INCORRECT;
    static const JRVSuiteInstructionsIdentity* MC_REVIEW_ALL;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const JRVSuiteInstructionsIdentity*>& all();

private:
    explicit JRVSuiteInstructionsIdentity(const QString& name);
};
