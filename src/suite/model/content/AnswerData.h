#pragma once
#include <QList>
#include <QString>

// One answer of a question (content table answer).
class AnswerData {
public:
    AnswerData(const void* lock, int answerId, int questionId, int ordinal, QString answer);

    int answerId() const { return _answerId; }
    int questionId() const { return _questionId; }
    int ordinal() const { return _ordinal; }
    const QString& answer() const { return _answer; }

    // The question's answers in ascending ordinal; none raises MISSING_ANSWER_ENTRY.
    static QList<AnswerData> fetchByQuestionId(int questionId);

private:
    int _answerId;
    int _questionId;
    int _ordinal;
    QString _answer;
};
