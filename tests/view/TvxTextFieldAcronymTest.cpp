// Acronym marking of a field's first text and the look-up of a tapped acronym.
#include "LogCapture.h"
#include "QtPrinters.h"
#include "TextFieldFixture.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace TextFieldFixture;

namespace {
struct AcronymField : ::testing::Test {
    void SetUp() override { openAcronyms(); }
};

QString span(int id, const QString& text)
{
    return QStringLiteral("<span class='acro' id='a%1'>%2</span>").arg(id).arg(text);
}

// The text marked with the acronyms of these names, as a field marks its first text.
QString marked(const QStringList& names, const QString& html)
{
    return TvxTextField::markAcronyms(html, tableAcros(names));
}
}  // namespace

TEST(AcronymMarking, MarkingTable)
{
    const QString gap = QStringLiteral("<span> </span>");
    struct Case {
        QStringList keys;
        QString html;
        QString expected;
    };
    const QList<Case> cases = {
        // Endings "s" and "'s" are part of the occurrence; case and whole words count.
        {{"DOV", "NCO"},
         "<p>DOV, NCOs, DOV's, NCOS, dov, ZIRU, DOVE</p>",
         "<p>" + span(1, "DOV") + ", " + span(2, "NCOs") + ", " + span(1, "DOV's") + ", NCOS, dov, ZIRU, DOVE</p>"},
        // The AB inside AB-CD is never AB, and the scan for AB ends there.
        {{"AB", "AB-CD"}, "AB, AB-CD, AB", span(3, "AB") + ", " + span(4, "AB-CD") + ", AB"},
        // A prefix joiner ties CD to AB-CD the same way.
        {{"CD", "AB-CD"}, "AB-CD and CD", span(4, "AB-CD") + " and CD"},
        // A joiner that makes no longer acronym leaves the occurrence marked.
        {{"DOV"}, "DOV/NCO and -DOV", span(1, "DOV") + "/NCO and -" + span(1, "DOV")},
        {{"NCO", "AB-CD"}, "NCO-CD", span(2, "NCO") + "-CD"},
        // "&" is matched in its HTML form; characters of regular expressions stand for themselves.
        {{"R&D"}, "R&amp;D budget, R&D", span(5, "R&amp;D") + " budget, R&D"},
        {{"A.B"}, "A.B and AxB", span(6, "A.B") + " and AxB"},
        // At the start of a list item or of an answer a one-blank span comes first.
        {{"DOV"},
         "<ol><LI>DOV first</li><li>then DOV</li></ol>",
         "<ol><LI>" + gap + span(1, "DOV") + " first</li><li>then " + span(1, "DOV") + "</li></ol>"},
        {{"NCO"},
         "<li><span class='answerC'>NCO support</span></li>",
         "<li><span class='answerC'>" + gap + span(2, "NCO") + " support</span></li>"},
        // Never inside a tag or an attribute value.
        {{"DOV"},
         "<p title='DOV rules' class=DOV>DOV</p><a href='x/DOV'>see</a><!-- DOV -->",
         "<p title='DOV rules' class=DOV>" + span(1, "DOV") + "</p><a href='x/DOV'>see</a><!-- DOV -->"},
        // A key with no record is left unmarked; the other keys still mark.
        {{"DOV", "ZZZ"}, "ZZZ and DOV", "ZZZ and " + span(1, "DOV")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marked(c.keys, c.html), c.expected) << c.html.toStdString();
}

TEST_F(AcronymField, AFieldMarksItsFirstTextWithTheRecordsOfTheContent)
{
    ShownField shown(QSize(300, 200));
    shown.field->setAcros(pageAcros({"dov", "AB-CD"}));
    shown.field->setHtmlText("<p>dov, DOV, AB-CD</p>");
    // The content finds a name ignoring ASCII case; the map's name is what is matched.
    EXPECT_EQ(shown.field->htmlText(), "<p>" + span(1, "dov") + ", DOV, " + span(4, "AB-CD") + "</p>");
}

TEST_F(AcronymField, AKeyWhoseRecordCannotBeReadIsLoggedAndTheTextStillShows)
{
    LogCapture log;
    ShownField shown(QSize(300, 200));
    shown.field->setAcros(pageAcros({"ZZZ", "NCO"}));
    shown.field->setHtmlText("<p>ZZZ NCO</p>");
    EXPECT_EQ(shown.field->htmlText(), "<p>ZZZ " + span(2, "NCO") + "</p>");
    EXPECT_EQ(shown.field->document()->toPlainText(), "ZZZ NCO");
    const QStringList warnings = log.matching("[TvxTextField:processAcros] Acronym 'ZZZ' left unmarked");
    ASSERT_EQ(warnings.size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(warnings[0].contains(" WARNING "));
}

TEST_F(AcronymField, MarkingRunsOnceOnTheFirstNonEmptyText)
{
    // A later text is not marked, nor the first one again at a rebuild.
    ShownField shown(QSize(300, 200));
    shown.field->setAcros(pageAcros({"DOV"}));
    shown.field->setHtmlText("");
    shown.field->setHtmlText("DOV");
    EXPECT_EQ(shown.field->htmlText(), span(1, "DOV"));
    shown.field->resize(280, 200);
    EXPECT_EQ(shown.field->htmlText(), span(1, "DOV"));
    shown.field->setHtmlText("DOV again");
    EXPECT_EQ(shown.field->htmlText(), "DOV again");

    // A first text before the map: never marked, even once a map is set.
    ShownField early(QSize(300, 200));
    early.field->setHtmlText("DOV");
    early.field->setAcros(pageAcros({"DOV"}));
    early.field->setHtmlText("DOV");
    EXPECT_EQ(early.field->htmlText(), "DOV");

    // The underline is set at every rebuild.
    auto underlined = [&] {
        QTextCursor c(const_cast<QTextDocument*>(shown.field->document()));
        c.setPosition(1);
        return c.charFormat().fontUnderline();
    };
    shown.field->setHtmlText(span(1, "DOV"));
    EXPECT_TRUE(underlined());
    shown.field->resize(300, 200);
    EXPECT_TRUE(underlined());
}

namespace {
// A tap of the field: a press and a release at the point, then the outer screen's look-up.
void tap(TvxTextField& field, const QPointF& p)
{
    const QPointF global = field.mapToGlobal(p);
    field.mouseDownHandler(global);
    field.mouseUpHandler(global);
    field.tapHandler();
}
}  // namespace

TEST_F(AcronymField, ATapOnAnAcronymOpensItsDefinitionsAsPlainText)
{
    ShownField shown(QSize(480, 300));
    TvxTextField& field = *shown.field;
    field.setAcros(pageAcros({"DOV", "NCO", "EMPTY"}));
    field.setTextFormat({"Arial", 24, {}});
    field.setHtmlText("<p>first line of text<br/>The DOV and words <b>NCO</b> EMPTY<br/>last line here</p>");
    const QString text = field.document()->toPlainText();
    const CharPlace dov = placeOf(field, text.indexOf("DOV") + 1);
    ASSERT_EQ(dov.line.lineNumber(), 1);

    LogCapture log;
    tap(field, {dov.x, dov.lineRect.center().y()});
    Alert* popup = Tell::it().lastPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "DOV");
    EXPECT_EQ(popup->message(), "Department of Values\n\nsecond meaning\n\n");
    EXPECT_TRUE(log.contains("[Displaying Acro: ] DOV definitions: Department of Values"))
        << log.lines().join('\n').toStdString();
    popup->close();

    // Within ten pixels the probes below, above, right and left of the point find it too.
    const qreal y = dov.lineRect.center().y();
    const qreal words = placeOf(field, text.indexOf("words") + 2).x;
    struct Case {
        QPointF at;
        QString title;  // empty: nothing opens
        QString message;
    };
    const QList<Case> cases = {
        {{dov.x, dov.lineRect.top() - 4}, "DOV", ""},     // on the line above
        {{dov.x, dov.lineRect.bottom() + 6}, "DOV", ""},  // on the line below
        {{words, y}, "", ""},
        {{words, dov.lineRect.bottom() + 6}, "", ""},
        {{placeOf(field, text.indexOf("NCO") + 1).x, y}, "NCO", "Noncommissioned officer\n\n"},
        {{placeOf(field, text.indexOf("EMPTY") + 2).x, y}, "EMPTY", "\n\n"},  // one empty definition
    };
    for (const Case& c : cases) {
        QPointer<Alert> before = Tell::it().lastPopup();
        tap(field, c.at);
        Alert* now = Tell::it().lastPopup();
        if (c.title.isEmpty()) {
            EXPECT_EQ(now, before.data()) << c.at.x() << "," << c.at.y();
            continue;
        }
        ASSERT_NE(now, before.data()) << c.title.toStdString();
        EXPECT_EQ(now->title(), c.title);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(now->message(), c.message);
        }
        now->close();
    }
}

TEST_F(AcronymField, TapsFindNothingWithoutAMapOrARecordOrAPointer)
{
    ShownField shown(QSize(400, 300));
    TvxTextField& field = *shown.field;
    QPointer<Alert> before = Tell::it().lastPopup();
    field.setHtmlText("<p>The " + span(1, "DOV") + " and " + span(99, "QQQ") + "</p>");  // hand-marked
    field.tapHandler();                                                                  // no pointer yet, no map
    const QString text = field.document()->toPlainText();
    const CharPlace dov = placeOf(field, text.indexOf("DOV") + 1);
    tap(field, {dov.x, dov.lineRect.center().y()});
    EXPECT_EQ(Tell::it().lastPopup(), before.data()) << "no map: no look-up";

    LogCapture log;
    field.setAcros(pageAcros({"DOV"}));
    const CharPlace unknown = placeOf(field, text.indexOf("QQQ") + 1);
    tap(field, {unknown.x, unknown.lineRect.center().y()});
    EXPECT_EQ(Tell::it().lastPopup(), before.data()) << "no record with id 99";
    EXPECT_TRUE(log.contains("[TvxTextField:isPositionInElement]"));

    // A probe below the field logs the bounds warning and finds nothing.
    log.clear();
    tap(field, {dov.x, field.height() - 5.0});
    EXPECT_EQ(log.matching("[TvxTextField:getLineIndexAtPoint] Coordinates (").size(), 1);
    EXPECT_EQ(Tell::it().lastPopup(), before.data());

    EXPECT_EQ(field.isPositionInElement(text.indexOf("DOV"), "ACRO"), "DOV");
    EXPECT_EQ(field.isPositionInElement(text.indexOf("DOV") + 3, "acro"), "");
    EXPECT_EQ(field.isPositionInElement(text.indexOf("DOV"), "answerA"), "");
}
