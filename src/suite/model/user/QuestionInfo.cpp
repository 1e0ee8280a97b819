/*
 * Builds question entries and sets their state, replacing a null state with UNSEEN so that the
 * rule holds on both paths.
 */
#include "suite/model/user/QuestionInfo.h"

#include "suite/JRVSuiteQuestionStateIdentity.h"

#include <QDateTime>

// The declared defaults supply the rest: a null state, 0 seconds and answer id 0.
QuestionInfo::QuestionInfo(int questionId) : QuestionInfo(questionId, QDateTime::currentMSecsSinceEpoch()) {}

QuestionInfo::QuestionInfo(int questionId, qint64 lastUpdate, const JRVSuiteQuestionStateIdentity* state,
                           int totalSeconds, int answerId)
    : _questionId(questionId), _lastUpdate(lastUpdate), _state(state ? state : JRVSuiteQuestionStateIdentity::UNSEEN),
      _totalSeconds(totalSeconds), _answerId(answerId)
{
}

void QuestionInfo::setState(const JRVSuiteQuestionStateIdentity* state)
{
    _state = state ? state : JRVSuiteQuestionStateIdentity::UNSEEN;
}
