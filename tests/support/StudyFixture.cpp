/*
 * Builds a content database out of SQL text, opens it beside a newly installed user.db, and gives
 * tests short ways to write rows, read them back and check errors. The statement builders return
 * lists that openWith() runs in order, after the schema, registration and question type rows. The
 * helpers for user rows go through UserDB::it(), so openWith() has to come first. Answer ids are
 * the question id times 10 plus a small offset, so a test can work them out from the question id.
 */
#include "StudyFixture.h"

#include "AppErrorIdentity.h"
#include "TestDatabase.h"
#include "suite/AppPaths.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/model/content/ContentDB.h"
#include "suite/model/content/ContentSchema.h"
#include "suite/model/user/QuestionReference.h"
#include "suite/model/user/SessionData.h"
#include "suite/model/user/UserDB.h"

#include <QDir>

// The ASSERT macros return from this method only, so the calling test goes on after a fatal
// failure unless it checks for one itself.
void StudyFixture::openWith(const QStringList& contentStatements)
{
    ASSERT_TRUE(installDir.isValid());
    AppPaths::setInstallFolder(installDir.path());
    {
        // The inner scope destroys this object before ContentDB opens the file it has just filled.
        TestDatabase content(QDir(installDir.path()).filePath(QStringLiteral("content.db")));
        ASSERT_TRUE(content.createDatabase());
        QStringList statements = ContentSchema::statements();
        // The caller's statements come last because their questions refer to the type ids 1 to 3
        // inserted here. SKU and APP must be the same values that are passed to install() and
        // open() below.
        statements << QStringLiteral("INSERT INTO registration VALUES ('SKU', '%1'), ('App', '%2')").arg(SKU, APP)
                   << QStringLiteral("INSERT INTO question_type VALUES (1, 'ReviewNotes', 'RN', 'Review notes'),"
                                     " (2, 'Single-Answer', 'SA', 'Flash cards'),"
                                     " (3, 'Multiple-Choice', 'MC', 'Multiple choice')")
                   << contentStatements;
        for (const QString& sql : statements)
            ASSERT_TRUE(content.commonPlainQuery(sql)) << sql.toStdString();
    }
    UserDB::it().install(SKU, APP);
    ContentDB::it().open(SKU, APP);
    // The refresh comes last, when the content it copies from and the user database it fills are
    // both open.
    QuestionReference::refresh();
}

// The four statements depend on each other in this order: chapter, questions, answers, solutions.
// For chapter 2, first id 201 and count 3 they give questions 201 to 203, answers 2010 to 2013 for
// the first question up to 2030 to 2033 for the last, and solutions 2011, 2021 and 2031.
QStringList StudyFixture::mcChapter(int chapterId, int firstId, int count, int testable)
{
    // n yields 0 to count - 1, so a count of 3 gives 0, 1 and 2. The starting row 0 does not
    // depend on the limit, so count must be at least 1.
    const QString ids =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
    // The answer and solution statements select by chapter, not by id range, so they cover every
    // question the chapter holds when they run. This is why mcChapter() has to precede
    // otherQuestions() for the same chapter: if card 251 were already there, it would get answers
    // 2510 to 2513 as well, and 2510 is also the id otherQuestions() gives its answer.
    return {
        QStringLiteral("INSERT INTO chapter VALUES (%1, '%1', 'Chapter %1', %2)").arg(chapterId).arg(testable),
        ids
            + QStringLiteral(
                  "INSERT INTO question (id, chapter_id, qid, qnum, page_ref, question, question_type_id)"
                  " SELECT %1 + i, %2, %1 + i, CAST(i + 1 AS TEXT), '%2-' || i, '<p>Q ' || (%1 + i) || '</p>', 3"
                  " FROM n")
                  .arg(firstId)
                  .arg(chapterId),
        QStringLiteral(
            "WITH RECURSIVE k(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM k WHERE j < 3)"
            " INSERT INTO answer (id, question_id, ordinal, answer)"
            " SELECT q.id * 10 + k.j, q.id, k.j, 'Answer ' || k.j FROM question q, k WHERE q.chapter_id = %1")
            .arg(chapterId),
        QStringLiteral("INSERT INTO solution (question_id, answer_id) SELECT id, id * 10 + 1 FROM question"
                       " WHERE chapter_id = %1")
            .arg(chapterId),
    };
}

// Adds no chapter row, so the chapter has to be inserted beforehand. Question 251 gets the answer
// 2510 but a solution row naming 2511, an id for which no answer is inserted here.
QStringList StudyFixture::otherQuestions(int chapterId, int firstId, int count, int typeId)
{
    // A WITH clause lasts for one statement, so this prefix is repeated in front of all three. As
    // in mcChapter(), count must be at least 1.
    const QString ids =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
    return {
        ids
            + QStringLiteral("INSERT INTO question (id, chapter_id, qid, qnum, page_ref, question, question_type_id)"
                             " SELECT %1 + i, %2, %1 + i, CAST(i + 1 AS TEXT), '', '<p>Other</p>', %3 FROM n")
                  .arg(firstId)
                  .arg(chapterId)
                  .arg(typeId),
        ids
            + QStringLiteral("INSERT INTO answer (id, question_id, ordinal, answer)"
                             " SELECT (%1 + i) * 10, %1 + i, 0, 'Back' FROM n")
                  .arg(firstId),
        ids
            + QStringLiteral("INSERT INTO solution (question_id, answer_id) SELECT %1 + i, (%1 + i) * 10 + 1 FROM n")
                  .arg(firstId),
    };
}

int StudyFixture::newSession(const JRVSuiteApplicationIdentity* app)
{
    return SessionData::startNewSession(app).sessionId();
}

void StudyFixture::userSql(const QString& sql, std::initializer_list<SqlStatement::Parameter> parameters)
{
    EXPECT_TRUE(UserDB::it().commonPreparedQuery(SqlStatement(sql, parameters))) << sql.toStdString();
}

// A query that fails is reported as a test failure and gives an empty list, the same result as a
// query without rows.
QList<QVariant> StudyFixture::userColumn(const QString& sql, std::initializer_list<SqlStatement::Parameter> parameters)
{
    QList<QVariant> values;
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(sql, parameters));
    EXPECT_TRUE(result) << sql.toStdString();
    if (result)
        for (const SqlRow& row : result->rows)
            values.append(row.value(0));
    return values;
}

int StudyFixture::userCount(const QString& sql, std::initializer_list<SqlStatement::Parameter> parameters)
{
    const QList<QVariant> values = userColumn(sql, parameters);
    // -1 means no row came back or the query failed. A COUNT(*) that matches nothing still returns
    // one row, so it gives 0, and a NULL in the first row also reads as 0.
    return values.isEmpty() ? -1 : values.first().toInt();
}

void StudyFixture::storeState(int questionId, const QString& letter)
{
    userSql(QStringLiteral("INSERT OR REPLACE INTO question_metadata (question_id, metadata_id, data_value)"
                           " VALUES (:q, 1, :v)"),
            {{":q", questionId}, {":v", letter}});
}

// The expected text is looked up by the identity's name, so tests name the error and its arguments
// instead of repeating the wording.
QString appErrorMessage(const AppErrorIdentity* identity, const QStringList& arguments)
{
    return Resource::it().getString(identity->name(), arguments);
}

void expectAppError(const std::function<void()>& call, const QString& context, const AppErrorIdentity* identity,
                    const QStringList& arguments)
{
    // The AppError handler stands before the std::exception one, so an AppError is matched by its
    // own type first. Anything not derived from either passes through to the caller.
    try {
        call();
        ADD_FAILURE() << "no error raised; expected " << identity->name().toStdString() << " at "
                      << context.toStdString();
    } catch (const AppError& error) {
        EXPECT_EQ(error.context(), context);
        // Identities are compared by address, so the same identity object must be passed, not one
        // with an equal name.
        EXPECT_EQ(error.identity(), identity);
        EXPECT_EQ(error.message(), appErrorMessage(identity, arguments))
            << "expected " << identity->name().toStdString() << " (" << arguments.join(", ").toStdString() << ")";
        // What the text leaves out (a record's kind and key) is kept for the log line.
        if (!Resource::it().getString(identity->name()).contains(QLatin1String("{0}"))) {
            // Reached only for texts without a {0} placeholder. A text that has one shows its
            // first argument in the message, which is compared above.
            EXPECT_EQ(error.detail(), AppError::describe(arguments));
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << "other error raised: " << error.what();
    }
}

void expectPlainError(const std::function<void()>& call, const QString& message)
{
    try {
        call();
        ADD_FAILURE() << "no error raised; expected " << message.toStdString();
    } catch (const AppError& error) {
        // An AppError fails the test even when its text equals the expected message.
        ADD_FAILURE() << "AppError raised: " << error.message().toStdString();
    } catch (const std::exception& error) {
        EXPECT_EQ(QString::fromStdString(error.what()), message);
    }
}

QStringList StudyFixture::standardContent()
{
    QStringList sql;
    sql << mcChapter(2, 201, 3, 8) << otherQuestions(2, 251, 2, 2) << otherQuestions(2, 271, 1, 1);
    sql << mcChapter(5, 501, 4, 16) << otherQuestions(5, 551, 1, 2) << otherQuestions(5, 571, 2, 1);
    // Chapter 7 is written out by hand because mcChapter() gives all its questions four uniform
    // answers. In 706 the ids fall while the ordinals rise: 'Alpha' is 7063 at ordinal 0 and the
    // solution 7060 is at ordinal 3, so code that sorts by id instead of ordinal gets a different
    // order.
    sql << QStringLiteral("INSERT INTO chapter VALUES (7, '7', 'Edge cases', 0)")
        << QStringLiteral("INSERT INTO question (id, chapter_id, qid, qnum, page_ref, question, question_type_id)"
                          " SELECT 700 + i, 7, 700 + i, CAST(i AS TEXT), '', '<p>Edge</p>', 3 FROM"
                          " (SELECT 1 AS i UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5"
                          " UNION SELECT 6 UNION SELECT 7)")
        // 701 and 706 end in an "of the above" answer; 702's capitals and 705's second
        // answer do not fix the order; 703 has three answers; 704 no solution; 707 none.
        // 706's ids run against its ordinals.
        << QStringLiteral("INSERT INTO answer (id, question_id, ordinal, answer) VALUES"
                          " (7010, 701, 0, 'Alpha'), (7011, 701, 1, 'Beta'), (7012, 701, 2, 'Gamma'),"
                          " (7013, 701, 3, 'All of the above'),"
                          " (7020, 702, 0, 'Alpha'), (7021, 702, 1, 'Beta'), (7022, 702, 2, 'Gamma'),"
                          " (7023, 702, 3, 'None Of The Above'),"
                          " (7030, 703, 0, 'Alpha'), (7031, 703, 1, 'Beta'), (7032, 703, 2, 'Gamma'),"
                          " (7040, 704, 0, 'Alpha'), (7041, 704, 1, 'Beta'), (7042, 704, 2, 'Gamma'),"
                          " (7043, 704, 3, 'Delta'),"
                          " (7050, 705, 0, 'Alpha'), (7051, 705, 1, 'none of the above'), (7052, 705, 2, 'Gamma'),"
                          " (7053, 705, 3, 'Delta'),"
                          " (7063, 706, 0, 'Alpha'), (7062, 706, 1, 'Beta'), (7061, 706, 2, 'Gamma'),"
                          " (7060, 706, 3, '<p>None of the above</p>')")
        << QStringLiteral("INSERT INTO solution (question_id, answer_id) VALUES"
                          " (701, 7011), (702, 7021), (703, 7031), (705, 7050), (706, 7060)");
    // The chapter row is inserted here because otherQuestions() adds only questions, answers and
    // solutions.
    sql << QStringLiteral("INSERT INTO chapter VALUES (9, '9', 'Notes only', 0)") << otherQuestions(9, 991, 1, 1);
    return sql;
}
