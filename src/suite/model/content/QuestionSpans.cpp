#include "suite/model/content/QuestionSpans.h"

#include "model/QueryResult.h"

const QString& QuestionSpans::query()
{
    // The ends come from one seek each: MIN and MAX taken over the whole pass would cost as
    // much again as the count.
    static const QString sql = QStringLiteral(
        "SELECT n.chapter_id AS chapter_id, n.total AS total,"
        " (SELECT MIN(q.id) FROM question q WHERE q.question_type_id = :type AND q.chapter_id = n.chapter_id)"
        " AS first_id,"
        " (SELECT MAX(q.id) FROM question q WHERE q.question_type_id = :type AND q.chapter_id = n.chapter_id)"
        " AS last_id"
        " FROM (SELECT chapter_id, COUNT(*) AS total FROM question WHERE question_type_id = :type"
        " GROUP BY chapter_id) n");
    return sql;
}

QuestionSpans QuestionSpans::fromRows(const QueryResult& result)
{
    QuestionSpans spans;
    spans._spans.reserve(qsizetype(result.rows.size()));
    for (const SqlRow& row : result.rows) {
        // A question without a whole chapter id is in no chapter the app asks for.
        const std::optional<int> chapterId = row.wholeInt(QStringLiteral("chapter_id"));
        if (!chapterId)
            continue;
        spans._spans.insert(*chapterId, {row.toInt(QStringLiteral("first_id")), row.toInt(QStringLiteral("last_id")),
                                         row.toInt(QStringLiteral("total"))});
    }
    return spans;
}

const QuestionSpans::Span* QuestionSpans::find(int chapterId) const
{
    const auto found = _spans.constFind(chapterId);
    return found == _spans.constEnd() ? nullptr : &found.value();
}
