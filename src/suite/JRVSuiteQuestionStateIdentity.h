#pragma once
#include "NamedIdentity.h"

#include <QList>

// Progress state of a question; U, S, C and I are stored, A only filters. Registry by letter.
class JRVSuiteQuestionStateIdentity : public NamedIdentity {
public:
    static const JRVSuiteQuestionStateIdentity* ALL;
    static const JRVSuiteQuestionStateIdentity* UNSEEN;
    static const JRVSuiteQuestionStateIdentity* SEEN;
    static const JRVSuiteQuestionStateIdentity* CORRECT;
    static const JRVSuiteQuestionStateIdentity* INCORRECT;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const JRVSuiteQuestionStateIdentity*>& all();
    // The constant registered under the name, or nullptr.
    static const JRVSuiteQuestionStateIdentity* lookup(const QString& name);

private:
    explicit JRVSuiteQuestionStateIdentity(const QString& name);
};
