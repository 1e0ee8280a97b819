#pragma once
#include <QStringList>

// The tables of content.db, as the content builder writes them and the content records
// read them. No foreign keys and no uniqueness beyond the ids, so that the builder decides
// what goes in and the readers' rules (one solution row, one acronym per name) are theirs.
namespace ContentSchema {
inline QStringList statements()
{
    return {
        QStringLiteral("CREATE TABLE registration (reg_key TEXT PRIMARY KEY, reg_value TEXT)"),
        QStringLiteral(
            "CREATE TABLE question_type (id INTEGER PRIMARY KEY, type_name TEXT, abbr TEXT, description TEXT)"),
        QStringLiteral("CREATE TABLE chapter (id INTEGER PRIMARY KEY, cnum TEXT, chapter TEXT, testable INTEGER)"),
        QStringLiteral("CREATE TABLE question (id INTEGER PRIMARY KEY, chapter_id INTEGER, qid INTEGER, qnum TEXT, "
                       "page_ref TEXT, question TEXT, question_type_id INTEGER)"),
        QStringLiteral(
            "CREATE TABLE answer (id INTEGER PRIMARY KEY, question_id INTEGER, ordinal INTEGER, answer TEXT)"),
        QStringLiteral("CREATE TABLE solution (question_id INTEGER, answer_id INTEGER)"),
        QStringLiteral("CREATE TABLE acros (id INTEGER PRIMARY KEY, acro TEXT, definition TEXT)"),
        QStringLiteral("CREATE INDEX question_by_type ON question (question_type_id, chapter_id)"),
        QStringLiteral("CREATE INDEX answer_by_question ON answer (question_id, ordinal)"),
        QStringLiteral("CREATE INDEX solution_by_question ON solution (question_id)"),
    };
}
}
