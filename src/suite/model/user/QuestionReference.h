#pragma once
#include <QList>

class QuestionTypeIdentity;

// The user database's copy of each content question's chapter and type (table
// question_reference), which the question-set queries select from. AppErrors carry the
// data name "data.questionReference" first.
//
// The copy is rebuilt whenever content.db's questions change: refreshIfStale() compares the
// fingerprint of the content's (id, chapter, type) rows, which the content builder stores in
// content.db, with the fingerprint of the rows the copy was made from, kept in the settings
// table; so a new content file is never studied through a stale copy, and the check costs the
// same whatever the size of the content. Call it after ContentDB::open().
class QuestionReference {
public:
    QuestionReference(const void* lock, int questionId, int chapterId, const QuestionTypeIdentity* questionType);

    // True when the copy holds at least one row; false when empty or unreadable (no error).
    static bool isPopulated();
    // Rebuilds the copy from content.db, with its fingerprint, in one user.db transaction (a
    // savepoint inside a caller's). Raises FAILED_DATABASE_DELETE, MISSING_QUESTION_ENTRY,
    // FAILED_DATABASE_INSERT; on any of them the copy is as before.
    static void refresh();
    // True when the copy is populated and was made from content.db's questions as they are.
    static bool isCurrent();
    // refresh() unless isCurrent(); true when it rebuilt.
    static bool refreshIfStale();

    // One question's chapter and type; MISSING_DATABASE_RECORD unless exactly one row.
    static QuestionReference fetchByQuestionId(int questionId);
    // The type's questions in the chapters, ascending id; MISSING_DATABASE_RECORD when none.
    static QList<QuestionReference> fetchForChapters(const QuestionTypeIdentity* type, const QList<int>& chapterIds);

private:
    int _questionId;
    int _chapterId;
    const QuestionTypeIdentity* _questionType;
};
