/*
 * Creates the four answer letters once and keeps them in a list, so code can compare pointers and
 * walk the letters in the order A, B, C, D.
 */
#include "JRVSuiteAnswerChoiceIdentity.h"

namespace {
QList<const JRVSuiteAnswerChoiceIdentity*>& allValues()
{
    static QList<const JRVSuiteAnswerChoiceIdentity*> list;
    return list;
}
} // namespace

const JRVSuiteAnswerChoiceIdentity* JRVSuiteAnswerChoiceIdentity::A = nullptr;
const JRVSuiteAnswerChoiceIdentity* JRVSuiteAnswerChoiceIdentity::B = nullptr;
const JRVSuiteAnswerChoiceIdentity* JRVSuiteAnswerChoiceIdentity::C = nullptr;
const JRVSuiteAnswerChoiceIdentity* JRVSuiteAnswerChoiceIdentity::D = nullptr;

JRVSuiteAnswerChoiceIdentity::JRVSuiteAnswerChoiceIdentity(const QString& name)
    : NamedIdentity(name)
{
    allValues().append(this);
}

void JRVSuiteAnswerChoiceIdentity::registerAll()
{
    // A is the first constant set, so a second call stops here and neither replaces the pointers
    // nor lengthens the list.
    if (A)
        return;
    A = new JRVSuiteAnswerChoiceIdentity(QStringLiteral("A"));
    B = new JRVSuiteAnswerChoiceIdentity(QStringLiteral("B"));
    C = new JRVSuiteAnswerChoiceIdentity(QStringLiteral("C"));
    D = new JRVSuiteAnswerChoiceIdentity(QStringLiteral("D"));
}

const QList<const JRVSuiteAnswerChoiceIdentity*>& JRVSuiteAnswerChoiceIdentity::all()
{
    return allValues();
}
