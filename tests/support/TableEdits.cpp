/*
 * Runs SQL straight against two databases. The answer order and the update-refusing triggers go
 * through the shared UserDB instance, while the card edit opens its own connection to a file copy,
 * so the installed content.db is only read. A statement without a result ends the edit there, and
 * earlier statements are not undone.
 */
#include "TableEdits.h"

#include "model/DatabaseBase.h"
#include "model/SqlStatement.h"
#include "suite/AppPaths.h"
#include "suite/model/user/UserDB.h"

#include <QDir>
#include <QFile>

namespace {
// openDatabase is protected in DatabaseBase, so opening the copy for writing takes a subclass.
class WritableCopy : public DatabaseBase {
public:
    using DatabaseBase::DatabaseBase;
    bool openForWriting() { return openDatabase(Access::ReadWrite); }
};

bool run(const SqlStatement& statement)
{
    return UserDB::it().commonPreparedQuery(statement).has_value();
}

// Creating and dropping must agree on this name: answer_order gives refuse_update_answer_order.
QString triggerOf(const QString& table)
{
    return QStringLiteral("refuse_update_") + table;
}
}  // namespace

namespace TableEdits {

bool writeAnswerOrder(int sessionId, int questionId, const QList<int>& answerIds)
{
    // Old rows go first, so a shorter list leaves no stale ordinals; an empty list leaves no order
    // stored.
    SqlStatement drop(QStringLiteral("DELETE FROM answer_order WHERE session_id = :s AND question_id = :q"));
    drop.bind(QStringLiteral(":s"), sessionId);
    drop.bind(QStringLiteral(":q"), questionId);
    if (!run(drop))
        return false;
    for (int i = 0; i < answerIds.size(); ++i) {
        SqlStatement insert(QStringLiteral(
            "INSERT INTO answer_order (session_id, question_id, answer_id, ordinal) VALUES (:s, :q, :a, :o)"));
        insert.bind(QStringLiteral(":s"), sessionId);
        insert.bind(QStringLiteral(":q"), questionId);
        insert.bind(QStringLiteral(":a"), answerIds[i]);
        // Ordinals count from 0 in list order: {7, 3} stores 7 at 0 and 3 at 1.
        insert.bind(QStringLiteral(":o"), i);
        if (!run(insert))
            return false;
    }
    return true;
}

// The table names are the tests' own constants, never outside input.
bool refuseUpdates(const QString& table)
{
    // Identifiers cannot be bound, hence arg(). Inserts and deletes still work; a second call
    // before allowUpdates fails because the trigger exists.
    return run(
        SqlStatement(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(triggerOf(table), table)));
}

bool allowUpdates(const QString& table)
{
    return run(SqlStatement(QStringLiteral("DROP TRIGGER %1").arg(triggerOf(table))));
}

int copyContentWithoutFirstCardAnswers(const QString& folder, int chapterId)
{
    const QString copyPath = QDir(folder).filePath(QStringLiteral("content.db"));
    // QFile::copy never overwrites, so a content.db already in the folder gives 0.
    if (!QFile::copy(QDir(AppPaths::installFolder()).filePath(QStringLiteral("content.db")), copyPath))
        return 0;
    WritableCopy copy(copyPath);
    if (!copy.openForWriting())
        return 0;
    SqlStatement first(
        QStringLiteral("SELECT MIN(q.id) AS id FROM question q JOIN question_type t ON t.id = q.question_type_id "
                       "WHERE q.chapter_id = :c AND t.type_name = 'Single-Answer'"));
    first.bind(QStringLiteral(":c"), chapterId);
    const auto card = copy.commonPreparedQuery(first);
    if (!card || card->rows.empty())
        return 0;
    const int id = card->rows.front().toInt(QStringLiteral("id"));
    SqlStatement drop(QStringLiteral("DELETE FROM answer WHERE question_id = :q"));
    drop.bind(QStringLiteral(":q"), id);
    // The question row stays; only its answers go.
    return copy.commonPreparedQuery(drop).has_value() ? id : 0;
}

}  // namespace TableEdits
