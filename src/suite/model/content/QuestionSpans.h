#pragma once
#include <QHash>
#include <QString>

struct QueryResult;

// The questions of one question type in each chapter of content.db: the first and the last id
// and their number, read with one pass over the type's range of the (type, chapter) index. The
// file does not change while the app runs, so ContentDB reads them once and holds them
// (ContentDB::questionSpans), for the chapter list, the breakdown's counts and the final exam's
// draw.
class QuestionSpans {
public:
    struct Span {
        int firstId = 0;
        int lastId = 0;
        int total = 0;
    };

    // The query (":type" the type's id), and what it gives.
    static const QString& query();
    static QuestionSpans fromRows(const QueryResult& result);

    // nullptr when content.db has no question of the type in the chapter.
    const Span* find(int chapterId) const;

private:
    QHash<int, Span> _spans;
};
