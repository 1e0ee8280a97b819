// Shape of the bundled sample guide, read from its source: what every app and screen test
// studies first.
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The checks here do not stop the test. An unreadable or malformed file is recorded as a failure
// and yields an empty object, so loading goes on with a chapter that has no content.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << path.toStdString() << ": " << error.errorString().toStdString();
    return document.object();
}

struct Guide {
    QList<QJsonObject> chapters;
    // Acronym definitions are left out, so a search in these texts finds real uses only.
    QStringList texts;  // every note, question and answer
};

// Chapters keep the order in which guide.json names them, and each name is a path relative to the
// guide directory. Missing keys read as empty arrays or strings, so gaps show up in the tests' own
// checks and not here.
Guide loadGuide()
{
    const QDir root(TestPaths::sourceDir() + QStringLiteral("/content/guide"));
    Guide guide;
    const QJsonObject index = readJson(root.filePath(QStringLiteral("guide.json")));
    for (const QJsonValue& name : index.value(QStringLiteral("chapters")).toArray())
        guide.chapters.append(readJson(root.filePath(name.toString())));
    for (const QJsonObject& chapter : guide.chapters) {
        for (const QJsonValue& note : chapter.value(QStringLiteral("notes")).toArray())
            guide.texts << note.toObject().value(QStringLiteral("html")).toString();
        for (const QJsonValue& card : chapter.value(QStringLiteral("flashCards")).toArray())
            guide.texts << card.toObject().value(QStringLiteral("question")).toString()
                        << card.toObject().value(QStringLiteral("answer")).toString();
        for (const QJsonValue& item : chapter.value(QStringLiteral("multipleChoice")).toArray()) {
            guide.texts << item.toObject().value(QStringLiteral("question")).toString();
            for (const QJsonValue& answer : item.toObject().value(QStringLiteral("answers")).toArray())
                guide.texts << answer.toString();
        }
    }
    return guide;
}

// A text as a reader compares it: no tags, one case, words only. A list reads the same
// with or without its "and".
QString comparable(QString html)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression nonWords(QStringLiteral("[^\\w]+"));
    // A tag becomes a blank and not nothing, or the words on both sides of a line break tag would
    // fuse into one. The entity is decoded before the split, since "amp" would otherwise remain as
    // a word of its own.
    html.replace(tags, QStringLiteral(" ")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QStringList words = html.toLower().split(nonWords, Qt::SkipEmptyParts);
    // With the ampersand already lost in the split, "Food &amp; Water", "food and water" and
    // "Food, water" all end as " food water ".
    words.removeAll(QStringLiteral("and"));
    // Blank-padded, so that a contained text is contained as whole words.
    return words.isEmpty() ? QString() : QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

// Grade En sets bit n - 1, so E1 is 1, E4 is 8 and E9 is 256. A grade listed twice changes
// nothing, and an empty list gives 0.
int gradeMask(const QJsonArray& grades)
{
    int mask = 0;
    for (const QJsonValue& grade : grades) {
        const QString g = grade.toString();
        // Text without a leading E, or with no number after it, becomes 0 and fails the range
        // check below, as E10 does with 10.
        const int n = g.startsWith(QLatin1Char('E')) ? g.mid(1).toInt() : 0;
        EXPECT_TRUE(n >= 1 && n <= 9) << "grade " << g.toStdString();
        // The expectation above only records a failure, so the range is tested again: a grade of 0
        // would shift by -1, which is undefined.
        if (n >= 1 && n <= 9)
            mask |= 1 << (n - 1);
    }
    return mask;
}

}  // namespace

TEST(SampleGuide, HasTheAmountsOfEveryKindOfMaterial)
{
    const Guide guide = loadGuide();
    int notes = 0, cards = 0, questions = 0;
    // A set of upper-case names, so an acronym listed by several chapters counts once towards the
    // minimum.
    QSet<QString> acronyms;
    for (const QJsonObject& chapter : guide.chapters) {
        notes += chapter.value(QStringLiteral("notes")).toArray().size();
        cards += chapter.value(QStringLiteral("flashCards")).toArray().size();
        questions += chapter.value(QStringLiteral("multipleChoice")).toArray().size();
        for (const QJsonValue& acro : chapter.value(QStringLiteral("acronyms")).toArray())
            acronyms.insert(acro.toObject().value(QStringLiteral("acro")).toString().toUpper());
    }
    EXPECT_GE(guide.chapters.size(), 10);
    EXPECT_GE(notes, 40);
    EXPECT_GE(cards, 80);
    EXPECT_GE(questions, 250);
    EXPECT_GE(acronyms.size(), 40);
}

TEST(SampleGuide, EveryQuestionHasFourAnswersOneSolutionAPageAndNoTwin)
{
    const Guide guide = loadGuide();
    // Shared by all chapters and all three kinds, so a flash card that repeats a multiple choice
    // question word for word is caught too.
    QSet<QString> seen;
    for (const QJsonObject& chapter : guide.chapters) {
        const QString cnum = chapter.value(QStringLiteral("cnum")).toString();
        for (const char* kind : {"notes", "flashCards", "multipleChoice"}) {
            // Numbering starts again at 1 for each kind within each chapter and must run without
            // gaps, in file order. The number is stored as a string, hence the comparison as text.
            int expectedQnum = 1;
            for (const QJsonValue& value : chapter.value(QLatin1String(kind)).toArray()) {
                const QJsonObject item = value.toObject();
                const std::string where = cnum.toStdString() + "/" + kind + "/"
                                          + item.value(QStringLiteral("qnum")).toString().toStdString();
                EXPECT_EQ(item.value(QStringLiteral("qnum")).toString(), QString::number(expectedQnum++)) << where;
                EXPECT_FALSE(item.value(QStringLiteral("pageRef")).toString().isEmpty()) << where;
                const QString text = item.value(QLatin1String(kind) == QLatin1String("notes")
                                                    ? QStringLiteral("html")
                                                    : QStringLiteral("question"))
                                         .toString();
                EXPECT_FALSE(text.trimmed().isEmpty()) << where;
                EXPECT_FALSE(seen.contains(text)) << "repeated: " << where;
                seen.insert(text);
                if (QLatin1String(kind) != QLatin1String("multipleChoice"))
                    continue;
                const QJsonArray answers = item.value(QStringLiteral("answers")).toArray();
                EXPECT_EQ(answers.size(), 4) << where;
                // The default of -1 makes a missing or non-numeric solution fail the range check.
                // A plain toInt() would return 0 and pass it off as the first answer.
                const int solution = item.value(QStringLiteral("solution")).toInt(-1);
                EXPECT_TRUE(solution >= 0 && solution < answers.size()) << where;
                QSet<QString> distinct;
                for (int i = 0; i < answers.size(); ++i) {
                    distinct.insert(answers[i].toString());
                    // An "of the above" answer only makes sense last, where its order stays fixed.
                    if (i + 1 < answers.size()) {
                        // With four answers this covers indexes 0 to 2, and only index 3 may hold
                        // such a phrase.
                        EXPECT_FALSE(
                            answers[i].toString().contains(QStringLiteral("of the above"), Qt::CaseInsensitive))
                            << where;
                    }
                }
                // Equal answers collapse in the set, so two alike among four leave a size of 3.
                // The comparison is exact, including case and markup.
                EXPECT_EQ(distinct.size(), answers.size()) << where;
            }
        }
    }
}

TEST(SampleGuide, EveryAcronymIsUsedAndMeansOneThing)
{
    const Guide guide = loadGuide();
    // The line break between texts keeps the last word of one from joining the first of the next,
    // which would hide an acronym from the word search.
    const QString all = guide.texts.join(QLatin1Char('\n'));
    // A chapter may list an acronym that an earlier one introduced, with the same definition.
    QHash<QString, QString> definitions;
    for (const QJsonObject& chapter : guide.chapters) {
        for (const QJsonValue& value : chapter.value(QStringLiteral("acronyms")).toArray()) {
            const QString acro = value.toObject().value(QStringLiteral("acro")).toString();
            const QString definition = value.toObject().value(QStringLiteral("definition")).toString();
            EXPECT_FALSE(definition.trimmed().isEmpty()) << acro.toStdString();
            // Spellings that differ only in case share one key and so must share one definition.
            // The search for a use below still takes the acronym as written.
            const QString key = acro.toUpper();
            if (definitions.contains(key)) {
                EXPECT_EQ(definitions.value(key).toStdString(), definition.toStdString())
                    << "two meanings: " << acro.toStdString();
            } else {
                definitions.insert(key, definition);
            }
            // The word boundaries keep a short acronym from being found inside a longer word, and
            // escaping keeps characters such as a dot or plus from acting as pattern syntax.
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(acro)));
            EXPECT_TRUE(word.match(all).hasMatch()) << "never used: " << acro.toStdString();
        }
    }
}

// A tap on a marked acronym shows its definitions, so "What does SITREP stand for?" was
// answered by the question itself. The marking finds an acronym of the whole guide as a
// word (with an "'s" or "s" ending) in the text as written, letter case kept.
TEST(SampleGuide, NoCorrectAnswerIsTheDefinitionOfAnAcronymInItsQuestion)
{
    const Guide guide = loadGuide();
    struct Acronym {
        QRegularExpression marked;
        QString name;
        QStringList meanings;
    };
    QList<Acronym> acronyms;
    for (const QJsonObject& chapter : guide.chapters) {
        for (const QJsonValue& value : chapter.value(QStringLiteral("acronyms")).toArray()) {
            const QString name = value.toObject().value(QStringLiteral("acro")).toString();
            QString html = name;
            // Questions are HTML, where an ampersand is written as an entity, so "R&D" has to be
            // searched for as "R&amp;D". The plain name is kept for the failure message.
            html.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
            QStringList meanings;
            // A definition may hold several meanings parted by semicolons. Each is compared alone,
            // because an answer that gives just one of them is already shown by the tap.
            for (const QString& meaning :
                 value.toObject().value(QStringLiteral("definition")).toString().split(QLatin1Char(';'))) {
                // A trailing semicolon leaves an empty piece. An empty meaning is contained in
                // every answer and would fail every question that names the acronym.
                if (!comparable(meaning).isEmpty())
                    meanings << comparable(meaning);
            }
            acronyms.append({QRegularExpression(QStringLiteral("\\b%1'?s?\\b").arg(QRegularExpression::escape(html))),
                             name, meanings});
        }
    }
    struct Asked {
        std::string where;
        QString question;
        QString answer;  // the correct one
    };
    QList<Asked> asked;
    for (const QJsonObject& chapter : guide.chapters) {
        const std::string cnum = chapter.value(QStringLiteral("cnum")).toString().toStdString();
        for (const QJsonValue& value : chapter.value(QStringLiteral("flashCards")).toArray()) {
            const QJsonObject card = value.toObject();
            asked.append({cnum + "/flashCards/" + card.value(QStringLiteral("qnum")).toString().toStdString(),
                          card.value(QStringLiteral("question")).toString(),
                          card.value(QStringLiteral("answer")).toString()});
        }
        for (const QJsonValue& value : chapter.value(QStringLiteral("multipleChoice")).toArray()) {
            const QJsonObject item = value.toObject();
            // The solution is an index into the answers, so only the correct answer is kept. Wrong
            // answers may well repeat a definition.
            asked.append(
                {cnum + "/multipleChoice/" + item.value(QStringLiteral("qnum")).toString().toStdString(),
                 item.value(QStringLiteral("question")).toString(),
                 item.value(QStringLiteral("answers"))[item.value(QStringLiteral("solution")).toInt()].toString()});
        }
    }
    int checked = 0;
    for (const Asked& a : std::as_const(asked)) {
        const QString answer = comparable(a.answer);
        for (const Acronym& acronym : std::as_const(acronyms)) {
            if (!acronym.marked.match(a.question).hasMatch())
                continue;
            // Counts matches, not questions: a question that names two acronyms adds 2, and an
            // acronym listed by two chapters adds 2 for one question.
            ++checked;
            for (const QString& meaning : acronym.meanings) {
                // Both directions count. The answer " a situation report " contains the meaning "
                // situation report ", and the answer " report " is contained in it. Thanks to the
                // blanks at both ends " port " is not. An answer without any words is contained in
                // every meaning and fails as well.
                EXPECT_FALSE(answer.contains(meaning) || meaning.contains(answer))
                    << a.where << ": " << acronym.name.toStdString() << " shows the answer '" << a.answer.toStdString()
                    << "'";
            }
        }
    }
    // Without this minimum the test would pass with nothing compared, for instance if the pattern
    // stopped matching.
    EXPECT_GE(checked, 50);  // the questions do name acronyms
}

TEST(SampleGuide, GradesAreValidAndEachEditionDrawsFromFourChapters)
{
    const Guide guide = loadGuide();
    // These values follow the bit order of gradeMask: E4 is 1 shifted by 3, which is 8, and E7 is
    // 1 shifted by 6, which is 64. A change there has to be made here too.
    const int dov = 8 | 16 | 32;  // E4 to E6
    const int ziru = 64 | 128;    // E7 and E8
    int dovChapters = 0, ziruChapters = 0;
    for (const QJsonObject& chapter : guide.chapters) {
        const int mask = gradeMask(chapter.value(QStringLiteral("testable")).toArray());
        EXPECT_NE(mask, 0) << chapter.value(QStringLiteral("title")).toString().toStdString();
        // The condition adds 0 or 1. A chapter without multiple choice questions does not count,
        // whatever its grades. One for E6 and E7 has the mask 96 and counts for both editions.
        dovChapters += (mask & dov) != 0 && !chapter.value(QStringLiteral("multipleChoice")).toArray().isEmpty();
        ziruChapters += (mask & ziru) != 0 && !chapter.value(QStringLiteral("multipleChoice")).toArray().isEmpty();
    }
    EXPECT_GE(dovChapters, 4);
    EXPECT_GE(ziruChapters, 4);
}
