#pragma once
#include <QList>
#include <QString>

#include <optional>

// The order in which one question's answers are shown in one session (table answer_order):
// letters A to D are positions 0 to 3. Fixed the first time the question is shown and never
// changed. Built only by its factories.
class AnswerOrderData {
public:
    // Only for the factories; any other caller gets an AccessError.
    AnswerOrderData(const void* lock, int sessionId, int questionId, QList<int> answer);

    // The stored order by ascending ordinal; MISSING_DATABASE_RECORD when none is stored.
    static AnswerOrderData fetch(int sessionId, int questionId);
    // The stored order, or none when none is stored; MISSING_DATABASE_RECORD (or the
    // database's own error) at "AnswerOrderData:find" when it cannot be read.
    static std::optional<AnswerOrderData> find(int sessionId, int questionId);
    // Fixes and stores the order, all rows or none. Shuffled when asked for, unless the last
    // answer contains "of the above"; otherwise the content order.
    static AnswerOrderData establish(int sessionId, int questionId, bool shuffle = false);
    static void remove(int sessionId, int questionId);

    int sessionId() const { return _sessionId; }
    int questionId() const { return _questionId; }
    const QList<int>& answer() const { return _answer; }
    // The answer id at that position; 0 outside the list.
    int getAnswerIdAtPosition(int position) const;

    // Text of "data.answerOrder", read once.
    static const QString& dataName();

private:
    // The stored order, none when no row is stored; the error at that location when the read fails.
    static std::optional<AnswerOrderData> read(int sessionId, int questionId, const QString& location);

    int _sessionId;
    int _questionId;
    QList<int> _answer;
};
