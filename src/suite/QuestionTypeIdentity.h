#pragma once
#include "NamedIdentity.h"

#include <QList>

// The kinds of study material; names equal the content database's question_type names. No registry.
class QuestionTypeIdentity : public NamedIdentity {
public:
    static const QuestionTypeIdentity* REVIEWNOTE;
    static const QuestionTypeIdentity* SINGLE_ANSWER;
    static const QuestionTypeIdentity* MULTIPLE_CHOICE;

    // Creates the constants once; called from registerIdentities().
    static void registerAll();
    // Every constant, in declared order.
    static const QList<const QuestionTypeIdentity*>& all();

private:
    explicit QuestionTypeIdentity(const QString& name);
};
