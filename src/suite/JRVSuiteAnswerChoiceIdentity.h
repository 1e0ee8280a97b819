#pragma once
#include "NamedIdentity.h"

#include <QList>

// The answer letters, in shown order. No registry.
class JRVSuiteAnswerChoiceIdentity : public NamedIdentity {
public:
    static const JRVSuiteAnswerChoiceIdentity* A;
    static const JRVSuiteAnswerChoiceIdentity* B;
    static const JRVSuiteAnswerChoiceIdentity* C;
    static const JRVSuiteAnswerChoiceIdentity* D;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const JRVSuiteAnswerChoiceIdentity*>& all();

private:
    explicit JRVSuiteAnswerChoiceIdentity(const QString& name);
};
