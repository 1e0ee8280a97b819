#pragma once
#include <QList>
#include <QString>

// The chapters chosen for a study session, in the order of choice (table chapter_set).
// Built only by its factories.
class ChapterSetData {
public:
    // Only for the factories; any other caller gets an AccessError.
    ChapterSetData(const void* lock, int sessionId, QList<int> chapter);

    // The session's chapter ids by ascending ordinal; MISSING_DATABASE_RECORD when none.
    static ChapterSetData fetch(int sessionId);
    // Stores the ids with ordinals 0, 1, ... all or nothing (a savepoint inside a caller's
    // transaction); an empty list writes no row.
    static ChapterSetData establish(int sessionId, const QList<int>& chapterIds);
    // Deletes the session's rows; FAILED_DATABASE_DELETE when there were none.
    static void remove(int sessionId);

    int sessionId() const { return _sessionId; }
    const QList<int>& chapter() const { return _chapter; }
    // Replaces the list in memory only.
    void setChapter(const QList<int>& chapter) { _chapter = chapter; }
    // The id at that position; 0 outside the list.
    int getChapterIdAtPosition(int position) const;

    // Text of "data.chapterSet", read once.
    static const QString& dataName();

private:
    int _sessionId;
    QList<int> _chapter;
};
