#pragma once
#include "NamedIdentity.h"

#include <QList>

// Order of a session's questions; any stored text but "shuffled" means sequential. No registry.
class JRVSuiteQuestionOrderIdentity : public NamedIdentity {
public:
    static const JRVSuiteQuestionOrderIdentity* SEQUENTIAL;
    static const JRVSuiteQuestionOrderIdentity* SHUFFLED;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const JRVSuiteQuestionOrderIdentity*>& all();

private:
    explicit JRVSuiteQuestionOrderIdentity(const QString& name);
};
