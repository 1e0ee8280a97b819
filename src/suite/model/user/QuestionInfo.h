#pragma once
#include <QtGlobal>

class JRVSuiteQuestionStateIdentity;

// One entry of a question set. The question id is fixed; the rest is the entry's state in
// the current session.
class QuestionInfo {
public:
    // lastUpdate defaults to now, state to unseen.
    explicit QuestionInfo(int questionId);
    QuestionInfo(int questionId, qint64 lastUpdate, const JRVSuiteQuestionStateIdentity* state = nullptr,
                 int totalSeconds = 0, int answerId = 0);

    int questionId() const { return _questionId; }

    // Milliseconds since the Unix epoch.
    qint64 lastUpdate() const { return _lastUpdate; }
    void setLastUpdate(qint64 msecs) { _lastUpdate = msecs; }

    const JRVSuiteQuestionStateIdentity* state() const { return _state; }
    // A null state means unseen.
    void setState(const JRVSuiteQuestionStateIdentity* state);

    int totalSeconds() const { return _totalSeconds; }
    void setTotalSeconds(int seconds) { _totalSeconds = seconds; }

    // 0 none, -1 the flash cards' bad pile, otherwise an answer id of the question.
    int answerId() const { return _answerId; }
    void setAnswerId(int answerId) { _answerId = answerId; }

private:
    int _questionId;
    qint64 _lastUpdate;
    const JRVSuiteQuestionStateIdentity* _state;
    int _totalSeconds;
    int _answerId;
};
