#pragma once
#include "suite/model/user/QuestionInfo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class ChapterSetData;
class JRVSuiteApplicationIdentity;
class JRVSuiteQuestionStateIdentity;
class QuestionTypeIdentity;

// The ordered questions one study session works through (table question_set), with the
// answer recorded for each. Built only by initialize, initializeFinalExam and fetch.
class QuestionSetData {
public:
    // Only for the factories; any other caller gets an AccessError.
    QuestionSetData(const void* lock, int sessionId, QList<QuestionInfo> question);

    // The chapter set's questions of the session's type that pass the filter, in ascending
    // question id or shuffled; every entry starts unseen in memory.
    static QuestionSetData initialize(const ChapterSetData& chapterSet, const JRVSuiteQuestionStateIdentity* filter,
                                      bool random = false);
    // The final exam: `limit` multiple-choice questions shared among the chapters in
    // proportion to their question counts, each chapter's share a random sample.
    static QuestionSetData initializeFinalExam(const ChapterSetData& chapterSet, int limit = 100);
    // The stored set of the session, by ordinal; an entry with a recorded answer takes the
    // question's stored state, any other starts unseen.
    static QuestionSetData fetch(int sessionId);
    // Stored states of all questions of the chapter set's chapters and the session's type:
    // "U", "S", "C", "I" to counts (no stored state counts as "U").
    static QMap<QString, int> getStateTotals(const ChapterSetData& chapterSet);

    // The question type a session of that app type studies; a plain error for the suite.
    static const QuestionTypeIdentity* questionTypeFor(const JRVSuiteApplicationIdentity* app);

    int sessionId() const { return _sessionId; }
    const QList<QuestionInfo>& question() const { return _question; }

    // "U", "S", "C", "I" to the number of entries in that state in memory.
    QMap<QString, int> sessionStateTotals() const;
    // Records the answer and the question's new state together; the new state, or null when
    // the question is not in the set (nothing written then).
    const JRVSuiteQuestionStateIdentity* answerQuestion(int questionId, int answer);
    // The entry's answer; 0 when the question is not in the set.
    int getSelectedAnswer(int questionId) const;
    // Every entry unseen in memory; nothing is stored.
    void resetAllStates();
    // Deletes the set's rows; the entries in memory stay.
    void archive();
    void remove();

    // Text of "data.questionSet", read once.
    static const QString& dataName();

private:
    int _sessionId;
    QList<QuestionInfo> _question;
    QHash<int, qsizetype> _position;
};
