/*
 * Creates the two question orders and lists them, sequential first. There is no lookup from stored
 * text here, so code that reads a saved order has to choose the constant itself.
 */
#include "JRVSuiteQuestionOrderIdentity.h"

namespace {
QList<const JRVSuiteQuestionOrderIdentity*>& allValues()
{
    static QList<const JRVSuiteQuestionOrderIdentity*> list;
    return list;
}
} // namespace

const JRVSuiteQuestionOrderIdentity* JRVSuiteQuestionOrderIdentity::SEQUENTIAL = nullptr;
const JRVSuiteQuestionOrderIdentity* JRVSuiteQuestionOrderIdentity::SHUFFLED = nullptr;

JRVSuiteQuestionOrderIdentity::JRVSuiteQuestionOrderIdentity(const QString& name)
    : NamedIdentity(name)
{
    allValues().append(this);
}

void JRVSuiteQuestionOrderIdentity::registerAll()
{
    // SEQUENTIAL is set first, so a second call ends here.
    if (SEQUENTIAL)
        return;
    SEQUENTIAL = new JRVSuiteQuestionOrderIdentity(QStringLiteral("sequential"));
    SHUFFLED = new JRVSuiteQuestionOrderIdentity(QStringLiteral("shuffled"));
}

const QList<const JRVSuiteQuestionOrderIdentity*>& JRVSuiteQuestionOrderIdentity::all()
{
    return allValues();
}
