#include "JRVSuiteQuestionStateIdentity.h"

namespace {
QList<const JRVSuiteQuestionStateIdentity*>& allValues()
{
    static QList<const JRVSuiteQuestionStateIdentity*> list;
    return list;
}

NameRegistry<JRVSuiteQuestionStateIdentity>& registry()
{
    static NameRegistry<JRVSuiteQuestionStateIdentity> r;
    return r;
}
} // namespace

const JRVSuiteQuestionStateIdentity* JRVSuiteQuestionStateIdentity::ALL = nullptr;
const JRVSuiteQuestionStateIdentity* JRVSuiteQuestionStateIdentity::UNSEEN = nullptr;
const JRVSuiteQuestionStateIdentity* JRVSuiteQuestionStateIdentity::SEEN = nullptr;
const JRVSuiteQuestionStateIdentity* JRVSuiteQuestionStateIdentity::CORRECT = nullptr;
const JRVSuiteQuestionStateIdentity* JRVSuiteQuestionStateIdentity::INCORRECT = nullptr;

JRVSuiteQuestionStateIdentity::JRVSuiteQuestionStateIdentity(const QString& name)
    : NamedIdentity(name)
{
    registry().add(this);
    allValues().append(this);
}

void JRVSuiteQuestionStateIdentity::registerAll()
{
    if (ALL)
        return;
    ALL = new JRVSuiteQuestionStateIdentity(QStringLiteral("A"));
    UNSEEN = new JRVSuiteQuestionStateIdentity(QStringLiteral("U"));
    SEEN = new JRVSuiteQuestionStateIdentity(QStringLiteral("S"));
    CORRECT = new JRVSuiteQuestionStateIdentity(QStringLiteral("C"));
    INCORRECT = new JRVSuiteQuestionStateIdentity(QStringLiteral("I"));
}

const QList<const JRVSuiteQuestionStateIdentity*>& JRVSuiteQuestionStateIdentity::all()
{
    return allValues();
}

const JRVSuiteQuestionStateIdentity* JRVSuiteQuestionStateIdentity::lookup(const QString& name)
{
    return registry().lookup(name);
}
