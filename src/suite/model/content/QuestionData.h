#pragma once
#include "suite/model/content/AnswerData.h"

#include <QList>
#include <QString>

class QuestionTypeIdentity;

// A question or review note (content table question). Only multiple-choice questions carry
// their solution id (0 without a solution row) and their answers; for the other types
// solutionId() is 0 and distractors() empty, whatever rows the content holds.
class QuestionData {
public:
    QuestionData(const void* lock, int questionId, int chapterId, int qid, QString questionNum, QString pageRef,
                 QString questionText, const QuestionTypeIdentity* questionType, int solutionId,
                 QList<AnswerData> distractors);

    int questionId() const { return _questionId; }
    int chapterId() const { return _chapterId; }
    int qid() const { return _qid; }
    const QString& questionNum() const { return _questionNum; }
    const QString& pageRef() const { return _pageRef; }
    const QString& questionText() const { return _questionText; }
    // nullptr for a type id or type name outside the known types.
    const QuestionTypeIdentity* questionType() const { return _questionType; }
    int solutionId() const { return _solutionId; }
    // All answers, the correct one included, in ascending ordinal.
    const QList<AnswerData>& distractors() const { return _distractors; }
    QString solutionText() const { return QString(); }

    // Each raises MISSING_QUESTION_ENTRY unless exactly one row (two solution rows included);
    // a multiple-choice question's MISSING_ANSWER_ENTRY passes through.
    static QuestionData fetchById(int id);
    static QuestionData fetchByQID(const QuestionTypeIdentity* type, int qid);
    static QuestionData fetchByNum(const QuestionTypeIdentity* type, const QString& cnum, const QString& qnum);
    // Ids of the type's questions in the chapters, in database order; none raises.
    static QList<int> fetchQuestionIdsForChapters(const QuestionTypeIdentity* type, const QList<int>& chapterIds);

private:
    int _questionId;
    int _chapterId;
    int _qid;
    QString _questionNum;
    QString _pageRef;
    QString _questionText;
    const QuestionTypeIdentity* _questionType;
    int _solutionId;
    QList<AnswerData> _distractors;
};
