/*
 * Turns a folder of JSON files into a Guide::StudyGuide and stops at the first thing that has the
 * wrong shape. read() loads the index, checks the question types, then hands each listed chapter
 * file to readChapter(). Both wrap JSON objects in a Reader, whose accessors check presence and
 * type and know which file and item to blame. Every error goes through fail(), which throws, so a
 * guide that is returned has passed all checks here. Rules that span chapters are not checked in
 * this code.
 */
#include "ContentSource.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
// Builds "file: item: message", for instance "guide.json: questionTypes[2]: 'id' must be a whole
// number"; an empty item is left out with its colon. Since it never returns, callers can go on
// without an else branch.
[[noreturn]] void fail(const QString& file, const QString& item, const QString& message)
{
    throw SourceError(
        (file + QStringLiteral(": ") + (item.isEmpty() ? QString() : item + QStringLiteral(": ")) + message)
            .toStdString());
}

// Opens path but names the file as shown in messages, so chapter errors carry the short name from
// the index.
QJsonObject readObject(const QString& path, const QString& shown)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(shown, {}, QStringLiteral("cannot be read (") + f.errorString() + QStringLiteral(")"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(shown, {}, QStringLiteral("invalid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!doc.isObject())
        fail(shown, {}, QStringLiteral("the top level must be an object"));
    return doc.object();
}

// Field readers: each names the file and the item on a bad shape.
struct Reader {
    QString file;
    // Empty for the top-level object, otherwise something like "notes[3]".
    QString item;
    QJsonObject object;

    // A JSON null counts as missing. Text of blanks only is refused unless allowEmpty is set, but
    // accepted text is returned untrimmed. An optional key that is absent gives an empty string.
    QString text(const char* key, bool required = true, bool allowEmpty = false) const
    {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) {
            if (required)
                fail(file, item, QStringLiteral("'%1' is missing").arg(QLatin1String(key)));
            return QString();
        }
        if (!v.isString())
            fail(file, item, QStringLiteral("'%1' must be a string").arg(QLatin1String(key)));
        if (!allowEmpty && v.toString().trimmed().isEmpty())
            fail(file, item, QStringLiteral("'%1' must not be empty").arg(QLatin1String(key)));
        return v.toString();
    }
    // An empty array passes even when required; callers that need entries check for that
    // themselves.
    QJsonArray array(const char* key, bool required) const
    {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) {
            if (required)
                fail(file, item, QStringLiteral("'%1' is missing").arg(QLatin1String(key)));
            return {};
        }
        if (!v.isArray())
            fail(file, item, QStringLiteral("'%1' must be an array").arg(QLatin1String(key)));
        return v.toArray();
    }
    int integer(const char* key) const
    {
        const QJsonValue v = object.value(QLatin1String(key));
        // toInt() falls back to 0 for a fraction or a number outside int, so the comparison
        // catches both: 2.5 is compared with 0 and refused. A missing key is not a double and
        // fails too.
        if (!v.isDouble() || v.toDouble() != double(v.toInt()))
            fail(file, item, QStringLiteral("'%1' must be a whole number").arg(QLatin1String(key)));
        return v.toInt();
    }
};

// Checks that entry i is an object and labels it by list name and index, so later field errors
// point at the exact entry.
Reader element(const QString& file, const QJsonArray& list, int i, const QString& name)
{
    const QString item = QStringLiteral("%1[%2]").arg(name).arg(i);
    if (!list.at(i).isObject())
        fail(file, item, QStringLiteral("must be an object"));
    return Reader{file, item, list.at(i).toObject()};
}

Guide::Chapter readChapter(const QString& path, const QString& shown)
{
    const Reader top{shown, QString(), readObject(path, shown)};
    Guide::Chapter c;
    c.file = shown;
    c.cnum = top.text("cnum");
    c.title = top.text("title");
    const QJsonArray grades = top.array("testable", true);
    for (int i = 0; i < grades.size(); ++i) {
        // toString() gives an empty string for a non-string entry, and gradeBit() turns that into
        // 0, so both kinds of bad entry end in the same message.
        const int bit = ContentSource::gradeBit(grades.at(i).toString());
        if (!grades.at(i).isString() || bit == 0)
            fail(shown, QStringLiteral("testable[%1]").arg(i), QStringLiteral("must be one of \"E1\" ... \"E9\""));
        // Grades add up as bits: "E1" and "E3" give 1 + 4 = 5, and a repeated grade changes
        // nothing.
        c.testable |= bit;
    }
    const QJsonArray acronyms = top.array("acronyms", false);
    for (int i = 0; i < acronyms.size(); ++i) {
        const Reader r = element(shown, acronyms, i, QStringLiteral("acronyms"));
        // Braces evaluate their items from left to right, so the fields are checked in the order
        // written and the first bad one is reported.
        c.acronyms.append({r.text("acro"), r.text("definition")});
    }
    const QJsonArray notes = top.array("notes", false);
    for (int i = 0; i < notes.size(); ++i) {
        const Reader r = element(shown, notes, i, QStringLiteral("notes"));
        // The page reference may be absent or empty; the other fields must hold text.
        c.notes.append({r.text("qnum"), r.text("pageRef", false, true), r.text("html")});
    }
    const QJsonArray cards = top.array("flashCards", false);
    for (int i = 0; i < cards.size(); ++i) {
        const Reader r = element(shown, cards, i, QStringLiteral("flashCards"));
        c.flashCards.append({r.text("qnum"), r.text("pageRef", false, true), r.text("question"), r.text("answer")});
    }
    const QJsonArray choices = top.array("multipleChoice", false);
    for (int i = 0; i < choices.size(); ++i) {
        const Reader r = element(shown, choices, i, QStringLiteral("multipleChoice"));
        // Answers and solution start empty and are filled below, because the solution can be
        // checked only once the number of answers is known.
        Guide::MultipleChoice mc{r.text("qnum"), r.text("pageRef", false, true), r.text("question"), {}, 0};
        const QJsonArray answers = r.array("answers", true);
        if (answers.size() < 2)
            fail(shown, r.item, QStringLiteral("'answers' needs at least two answers"));
        for (int a = 0; a < answers.size(); ++a) {
            if (!answers.at(a).isString() || answers.at(a).toString().trimmed().isEmpty())
                fail(shown, r.item + QStringLiteral(".answers[%1]").arg(a),
                     QStringLiteral("must be a non-empty string"));
            mc.answers.append(answers.at(a).toString());
        }
        mc.solution = r.integer("solution");
        // The index counts from 0: with four answers, 0 to 3 are valid.
        if (mc.solution < 0 || mc.solution >= mc.answers.size())
            fail(shown, r.item,
                 QStringLiteral("'solution' must be an index into 'answers' (0..%1)").arg(mc.answers.size() - 1));
        c.multipleChoice.append(mc);
    }
    return c;
}
}  // namespace

namespace ContentSource {

int gradeBit(const QString& grade)
{
    static const QRegularExpression pattern(QStringLiteral("^E([1-9])$"));
    const auto m = pattern.match(grade);
    // "E1" gives 1 and "E9" gives 1 << 8 = 256. "E0", "E10" and "e4" do not match.
    return m.hasMatch() ? 1 << (m.captured(1).toInt() - 1) : 0;
}

Guide::StudyGuide read(const QString& folder)
{
    const QDir dir(folder);
    const QString indexName = QStringLiteral("guide.json");
    // The full path is shown if the index cannot be read or parsed, to tell the user which folder
    // was tried; later errors say just "guide.json".
    const Reader top{indexName, QString(), readObject(dir.filePath(indexName), dir.filePath(indexName))};
    Guide::StudyGuide guide;
    guide.title = top.text("title");
    const QJsonArray types = top.array("questionTypes", true);
    for (int i = 0; i < types.size(); ++i) {
        const Reader r = element(indexName, types, i, QStringLiteral("questionTypes"));
        Guide::QuestionType t{r.integer("id"), r.text("name"), r.text("abbr"), r.text("description", false, true)};
        // Compares with the types accepted so far. An id or a name in use twice is refused, since
        // questions refer to a type by id and the id is found by name.
        for (const auto& other : guide.questionTypes) {
            if (other.id == t.id || other.name == t.name)
                fail(indexName, r.item,
                     QStringLiteral("a second type with id %1 or name \"%2\"").arg(t.id).arg(t.name));
        }
        guide.questionTypes.append(t);
    }
    // ContentWriter looks up these three names to file notes, flash cards and multiple-choice
    // questions. Other types may be listed as well.
    for (const char* needed : {"ReviewNotes", "Single-Answer", "Multiple-Choice"}) {
        bool found = false;
        for (const auto& t : guide.questionTypes)
            found = found || t.name == QLatin1String(needed);
        if (!found)
            fail(indexName, QStringLiteral("questionTypes"),
                 QStringLiteral("no type named \"%1\"").arg(QLatin1String(needed)));
    }
    const QJsonArray chapters = top.array("chapters", true);
    if (chapters.isEmpty())
        fail(indexName, QStringLiteral("chapters"), QStringLiteral("lists no chapter file"));
    for (int i = 0; i < chapters.size(); ++i) {
        const QString item = QStringLiteral("chapters[%1]").arg(i);
        const QString rel = chapters.at(i).toString();
        // Subfolders are allowed, but ".." anywhere in the name is refused, so the joined path
        // does not climb out of the guide folder.
        if (!chapters.at(i).isString() || rel.isEmpty() || QDir::isAbsolutePath(rel)
            || rel.contains(QStringLiteral("..")))
            fail(indexName, item, QStringLiteral("must be a file name relative to the guide folder"));
        // Chapters keep the order of the index, from which the writer derives their ids.
        guide.chapters.append(readChapter(dir.filePath(rel), rel));
    }
    return guide;
}

}  // namespace ContentSource
