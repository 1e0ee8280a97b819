#include "QuestionTypeIdentity.h"

namespace {
QList<const QuestionTypeIdentity*>& allValues()
{
    static QList<const QuestionTypeIdentity*> list;
    return list;
}
} // namespace

const QuestionTypeIdentity* QuestionTypeIdentity::REVIEWNOTE = nullptr;
const QuestionTypeIdentity* QuestionTypeIdentity::SINGLE_ANSWER = nullptr;
const QuestionTypeIdentity* QuestionTypeIdentity::MULTIPLE_CHOICE = nullptr;

QuestionTypeIdentity::QuestionTypeIdentity(const QString& name)
    : NamedIdentity(name)
{
    allValues().append(this);
}

void QuestionTypeIdentity::registerAll()
{
    if (REVIEWNOTE)
        return;
    REVIEWNOTE = new QuestionTypeIdentity(QStringLiteral("ReviewNotes"));
    SINGLE_ANSWER = new QuestionTypeIdentity(QStringLiteral("Single-Answer"));
    MULTIPLE_CHOICE = new QuestionTypeIdentity(QStringLiteral("Multiple-Choice"));
}

const QList<const QuestionTypeIdentity*>& QuestionTypeIdentity::all()
{
    return allValues();
}
