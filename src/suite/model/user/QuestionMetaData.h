#pragma once
#include <QHash>
#include <QString>
#include <optional>

class QuestionTypeIdentity;

// The tagged values of one question (table question_metadata); the only tag in use is
// "State", the question's latest study state. Built only by fetch; setValue writes through.
class QuestionMetaData {
public:
    // Only for the factories; any other caller gets an AccessError.
    QuestionMetaData(const void* lock, int questionId, QHash<QString, QString> values);

    // All values of the question; a question without values gives an empty map.
    static QuestionMetaData fetch(int questionId);
    // Id of the metadata row of that tag name; read from the database once per process.
    static int getTagId(const QString& tag);
    // Every stored value of the questions of that type becomes "U".
    static void resetQuestionState(const QuestionTypeIdentity* questionType);

    int questionId() const { return _questionId; }
    std::optional<QString> getValue(const QString& tag) const;
    // Updates the row when fetch saw the tag, else inserts one; then holds the value.
    void setValue(const QString& tag, const QString& value);
    // Deletes the tag's row when this object holds the tag; false when it does not.
    bool removeValue(const QString& tag);

    // Text of "data.questionMetadata", read once.
    static const QString& dataName();

private:
    int _questionId;
    QHash<QString, QString> _values;
};
