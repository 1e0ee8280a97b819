#pragma once
#include <QList>
#include <QString>

class QuestionTypeIdentity;

// A question type (content table question_type); identity() is the QuestionTypeIdentity of
// the same name, nullptr for another name.
class QuestionTypeData {
public:
    QuestionTypeData(const void* lock, int typeId, QString typeName, QString abbr, QString description);

    int typeId() const { return _typeId; }
    const QString& typeName() const { return _typeName; }
    const QString& abbr() const { return _abbr; }
    const QString& description() const { return _description; }
    const QuestionTypeIdentity* identity() const { return _identity; }

    // All types, ascending id; none raises MISSING_QUESTION_TYPE_ENTRY.
    static QList<QuestionTypeData> fetchAll();

private:
    int _typeId;
    QString _typeName;
    QString _abbr;
    QString _description;
    const QuestionTypeIdentity* _identity;
};
