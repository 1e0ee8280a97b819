/*
 * Writes a checked guide into a new SQLite content database, encrypted or plain. write() first
 * runs check() for the rules that span entries and chapters, then builds the database in a side
 * file within one transaction and moves it to its final name. Both variants share fill(), which
 * issues the statements in a fixed order through a callback, so only opening, executing and error
 * text differ. Failures are thrown as WriteError.
 */
#include "ContentWriter.h"

#include "Log.h"
#include "model/DatabaseBase.h"
#include "model/SqlConnection.h"
#include "model/Transaction.h"
#include "suite/model/content/ContentSchema.h"
#include "suite/model/content/QuestionFingerprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <functional>

namespace {
// Makes the base class's create and dispose calls public so that write() can drive the file's life
// itself.
class EncryptedFile : public DatabaseBase {
public:
    using DatabaseBase::createDatabase;
    using DatabaseBase::DatabaseBase;
    using DatabaseBase::dispose;
};

const QString INSERT_REGISTRATION = QStringLiteral(
    "INSERT INTO registration (reg_key, reg_value) VALUES (:key, :value)");
const QString INSERT_TYPE = QStringLiteral(
    "INSERT INTO question_type (id, type_name, abbr, description) VALUES (:id, :name, :abbr, :description)");
const QString INSERT_CHAPTER = QStringLiteral(
    "INSERT INTO chapter (id, cnum, chapter, testable) VALUES (:id, :cnum, :title, :testable)");
const QString INSERT_QUESTION = QStringLiteral(
    "INSERT INTO question (id, chapter_id, qid, qnum, page_ref, question, question_type_id) "
    "VALUES (:id, :chapter, :qid, :qnum, :page, :text, :type)");
const QString INSERT_ANSWER = QStringLiteral(
    "INSERT INTO answer (id, question_id, ordinal, answer) VALUES (:id, :question, :ordinal, :answer)");
const QString INSERT_SOLUTION = QStringLiteral(
    "INSERT INTO solution (question_id, answer_id) VALUES (:question, :answer)");
const QString INSERT_ACRONYM = QStringLiteral(
    "INSERT INTO acros (id, acro, definition) VALUES (:id, :acro, :definition)");

// Throws when the type is absent, so a guide put together without ContentSource::read() cannot get
// questions with an invented type id.
int typeIdNamed(const Guide::StudyGuide& guide, const char* name)
{
    for (const auto& t : guide.questionTypes)
        if (t.name == QLatin1String(name))
            return t.id;
    throw WriteError(
        QStringLiteral("guide.json: questionTypes: no type named \"%1\"").arg(QLatin1String(name)).toStdString());
}

// Creates the schema and inserts the whole guide. Run executes one statement and must throw on
// failure, because nothing here looks at a result. The caller owns the transaction.
template <typename Run>
ContentWriter::Counts fill(const Guide::StudyGuide& guide, const QString& sku, const QString& app, Run run)
{
    ContentWriter::Counts counts;
    for (const QString& sql : ContentSchema::statements())
        run(SqlStatement(sql));
    run(SqlStatement(INSERT_REGISTRATION, {{":key", QStringLiteral("SKU")}, {":value", sku}}));
    run(SqlStatement(INSERT_REGISTRATION, {{":key", QStringLiteral("App")}, {":value", app}}));
    for (const auto& t : guide.questionTypes)
        run(SqlStatement(INSERT_TYPE,
                         {{":id", t.id}, {":name", t.name}, {":abbr", t.abbr}, {":description", t.description}}));
    const int rn = typeIdNamed(guide, "ReviewNotes");
    const int sa = typeIdNamed(guide, "Single-Answer");
    const int mc = typeIdNamed(guide, "Multiple-Choice");
    // Question and answer ids run through the whole guide and start at 1, because they are raised
    // before use.
    int questionId = 0;
    int answerId = 0;
    // Numbering per question type, also across chapters: the first flash card of chapter 2
    // continues where chapter 1 stopped.
    int qidRn = 0, qidSa = 0, qidMc = 0;
    QSet<QString> acronymNames;
    QuestionFingerprint fingerprint;
    // These two statements are reused for every row. Each use must bind all placeholders again, or
    // a value from the previous row would be written.
    SqlStatement question(INSERT_QUESTION);
    SqlStatement answer(INSERT_ANSWER);
    auto addQuestion = [&](int chapter, int qid, const QString& qnum, const QString& page, const QString& text,
                           int type) {
        // ++questionId stands in the first bind of its own statement, so the row, the fingerprint
        // entry and the return value all carry the same id.
        question.bind(":id", ++questionId).bind(":chapter", chapter).bind(":qid", qid).bind(":qnum", qnum);
        question.bind(":page", page).bind(":text", text).bind(":type", type);
        run(question);
        fingerprint.add(questionId, chapter, type);  // ids rise in the order they are written
        ++counts.questions;
        return questionId;
    };
    auto addAnswer = [&](int q, int ordinal, const QString& text) {
        answer.bind(":id", ++answerId).bind(":question", q).bind(":ordinal", ordinal).bind(":answer", text);
        run(answer);
        ++counts.answers;
        return answerId;
    };
    for (int c = 0; c < guide.chapters.size(); ++c) {
        const Guide::Chapter& ch = guide.chapters[c];
        // Ids follow the chapter order of the guide, so moving a chapter in the index changes its
        // id and those of its questions.
        const int chapterId = c + 1;
        run(SqlStatement(INSERT_CHAPTER,
                         {{":id", chapterId}, {":cnum", ch.cnum}, {":title", ch.title}, {":testable", ch.testable}}));
        ++counts.chapters;
        for (const auto& n : ch.notes)
            addQuestion(chapterId, ++qidRn, n.qnum, n.pageRef, n.html, rn);
        for (const auto& f : ch.flashCards) {
            // A flash card is a question with a single answer at ordinal 0 and no row in the
            // solution table.
            const int q = addQuestion(chapterId, ++qidSa, f.qnum, f.pageRef, f.question, sa);
            addAnswer(q, 0, f.answer);
        }
        for (const auto& m : ch.multipleChoice) {
            const int q = addQuestion(chapterId, ++qidMc, m.qnum, m.pageRef, m.question, mc);
            int solution = 0;
            for (int a = 0; a < m.answers.size(); ++a) {
                const int id = addAnswer(q, a, m.answers[a]);
                // The solution table needs the answer's row id, not its index. If the last answer
                // id was 10 and the solution is 2, the answers get 11, 12 and 13, and 13 is
                // stored.
                if (a == m.solution)
                    solution = id;
            }
            run(SqlStatement(INSERT_SOLUTION, {{":question", q}, {":answer", solution}}));
        }
        for (const auto& a : ch.acronyms) {
            // An acronym may appear in several chapters but is stored once. check() has made sure
            // that the repeats carry the same definition, so skipping them loses nothing.
            if (acronymNames.contains(a.acro))
                continue;
            acronymNames.insert(a.acro);
            run(SqlStatement(INSERT_ACRONYM,
                             {{":id", ++counts.acronyms}, {":acro", a.acro}, {":definition", a.definition}}));
        }
    }
    // What the app's question copy compares itself with at every opening.
    run(SqlStatement(INSERT_REGISTRATION,
                     {{":key", QuestionFingerprint::registrationKey()}, {":value", fingerprint.result()}}));
    return counts;
}
}  // namespace

namespace ContentWriter {

// Throws at the first broken rule. write() calls it before touching the disk, so a bad guide
// leaves an existing database as it was.
void check(const Guide::StudyGuide& guide)
{
    QSet<QString> cnums;
    QHash<QString, QString> acronymsLower;  // lower-case name -> first spelling
    QHash<QString, QString> acronymDefinitions;
    for (const auto& ch : guide.chapters) {
        if (cnums.contains(ch.cnum))
            throw WriteError(
                QStringLiteral("%1: cnum: \"%2\" is used by an earlier chapter").arg(ch.file, ch.cnum).toStdString());
        cnums.insert(ch.cnum);
        // Question numbers must be unique within one list of one chapter. The same number may
        // stand in the notes and the flash cards, or in another chapter, because the set is new
        // for each call.
        auto unique = [&](const QString& list, const QStringList& qnums) {
            QSet<QString> seen;
            for (int i = 0; i < qnums.size(); ++i) {
                if (seen.contains(qnums[i]))
                    throw WriteError(QStringLiteral("%1: %2[%3]: qnum \"%4\" is used twice")
                                         .arg(ch.file, list)
                                         .arg(i)
                                         .arg(qnums[i])
                                         .toStdString());
                seen.insert(qnums[i]);
            }
        };
        QStringList n, f, m;
        for (const auto& x : ch.notes)
            n << x.qnum;
        for (const auto& x : ch.flashCards)
            f << x.qnum;
        for (const auto& x : ch.multipleChoice)
            m << x.qnum;
        unique(QStringLiteral("notes"), n);
        unique(QStringLiteral("flashCards"), f);
        unique(QStringLiteral("multipleChoice"), m);
        for (int i = 0; i < ch.acronyms.size(); ++i) {
            const auto& a = ch.acronyms[i];
            const QString lower = a.acro.toLower();
            // An exact repeat passes; "Abc" after "ABC" does not. Since every accepted spelling of
            // a lower-case key is the same, one value per key is enough.
            if (acronymsLower.contains(lower) && acronymsLower.value(lower) != a.acro)
                throw WriteError(QStringLiteral("%1: acronyms[%2]: \"%3\" differs from \"%4\" only in letter case; "
                                                "neither could be looked up")
                                     .arg(ch.file)
                                     .arg(i)
                                     .arg(a.acro, acronymsLower.value(lower))
                                     .toStdString());
            // The maps live across all chapters, so a repeat is compared with the definition seen
            // first, wherever that was.
            if (acronymDefinitions.contains(a.acro) && acronymDefinitions.value(a.acro) != a.definition)
                throw WriteError(QStringLiteral("%1: acronyms[%2]: \"%3\" is defined differently in an earlier chapter")
                                     .arg(ch.file)
                                     .arg(i)
                                     .arg(a.acro)
                                     .toStdString());
            if (a.acro.contains(QLatin1Char('%')) || a.acro.contains(QLatin1Char('_')))
                throw WriteError(
                    QStringLiteral("%1: acronyms[%2]: \"%3\" holds a '%' or '_', which the look-up reads as a wildcard")
                        .arg(ch.file)
                        .arg(i)
                        .arg(a.acro)
                        .toStdString());
            acronymsLower.insert(lower, a.acro);
            acronymDefinitions.insert(a.acro, a.definition);
        }
    }
}

Counts write(const Guide::StudyGuide& guide, const QString& path, const QString& sku, const QString& app,
             bool encrypted)
{
    check(guide);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Built beside the target and moved over it when complete.
    const QString building = path + QStringLiteral(".new");
    // Clears what an interrupted run may have left, so the build starts from an empty file.
    QFile::remove(building);
    Counts counts;
    QString error;
    if (encrypted) {
        EncryptedFile db(building);
        if (!db.createDatabase())
            throw WriteError(QStringLiteral("cannot create %1").arg(building).toStdString());
        // The Transaction lives inside the try block and is therefore gone before dispose() runs,
        // both after a commit and when an exception unwinds. Moving it outside would let it
        // outlive the open database.
        try {
            Transaction t(db);
            counts = fill(guide, sku, app, [&](const SqlStatement& st) {
                // Throwing from the callback is what stops fill() at the first failed statement.
                if (!db.commonPreparedQuery(st))
                    throw WriteError(QStringLiteral("statement failed: %1").arg(st.sql()).toStdString());
            });
            t.commit();
        } catch (...) {
            // The database is closed before its file is removed, because some platforms refuse to
            // delete an open file.
            db.dispose();
            QFile::remove(building);
            throw;
        }
        db.dispose();
    } else {
        SqlConnection c;
        // The page size comes before BEGIN and the first table, since SQLite fixes it once the
        // database has content. The || chain stops at the first failure, so error describes that
        // step.
        if (!c.open(building, SqlConnection::Mode::Create, {}, &error)
            || !c.exec(QStringLiteral("PRAGMA page_size = 2048"), &error) || !c.exec(QStringLiteral("BEGIN"), &error))
            throw WriteError(QStringLiteral("cannot create %1: %2").arg(building, error).toStdString());
        try {
            counts = fill(guide, sku, app, [&](const SqlStatement& st) {
                if (!c.execute(st, &error))
                    throw WriteError(QStringLiteral("statement failed: %1 (%2)").arg(st.sql(), error).toStdString());
            });
            // A commit can fail as well; it sits inside the try block so that the side file is
            // removed in that case too.
            if (!c.exec(QStringLiteral("COMMIT"), &error))
                throw WriteError(error.toStdString());
        } catch (...) {
            c.close();
            QFile::remove(building);
            throw;
        }
        // Closed before the move below, so that everything is on file and no handle holds the old
        // name.
        c.close();
    }
    // QFile::rename() does not overwrite, so an existing target has to go first. By now the new
    // database is complete and closed.
    QFile::remove(path);
    if (!QFile::rename(building, path))
        throw WriteError(QStringLiteral("cannot move %1 into place").arg(path).toStdString());
    return counts;
}

}  // namespace ContentWriter
