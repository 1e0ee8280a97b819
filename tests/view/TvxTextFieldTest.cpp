// The rich text field: cleaning, import and its failures, formats and fonts, lists, display
// updates, hit tests and drag scrolling.
#include "LogCapture.h"
#include "QtPrinters.h"
#include "TextFieldFixture.h"
#include "suite/FontNameIdentity.h"

#include <QFontInfo>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextFrame>
#include <QTextList>
#include <gtest/gtest.h>

using namespace TextFieldFixture;

namespace {
// Restores the list font that every field shares; the indents by family are the app's, as the
// pages give them.
struct ListFontGuard {
    // Reads the name and size as they stood before the test. Declared at the top of a test body,
    // so every later change in that test is undone at its end.
    ListFontGuard() : name(TvxTextFieldHtmlImporter::fontName()), size(TvxTextFieldHtmlImporter::fontSize())
    {
        // Unlike the name and size, these adjustments are not put back by the destructor: they
        // stay set for the tests that follow.
        TvxTextFieldHtmlImporter::setIndentAdjustments(FontNameIdentity::listIndentAdjustments());
    }
    // A failed ASSERT returns from the test body early, and the destructor still runs then.
    // Without it the list font of one failed case would carry over into the next test's fields.
    ~ListFontGuard()
    {
        TvxTextFieldHtmlImporter::setFontName(name);
        TvxTextFieldHtmlImporter::setFontSize(size);
    }
    QString name;
    qreal size;
};

// The document is null until the field has been laid out. The null string returned then compares
// equal to "", so a test that must tell "no document" from "empty document" has to check
// document() itself.
QString plain(const TvxTextField& field)
{
    return field.document() ? field.document()->toPlainText() : QString();
}
}  // namespace

TEST(TvxTextField, CleaningRemovesBulletsMakesLineBreaksAndBlankRunsOneBlankThenRewritesScriptTags)
{
    struct Case {
        QString in;
        QString out;
    };
    // A run of two or more white-space characters, or a line break with its indent, comes out as
    // one blank: "word1\n   word2" gives "word1 word2". A single tab is not a run and stays a tab.
    // Removing a bullet at the start takes the blank after it along, so the text does not open
    // with one.
    const QList<Case> cases = {
        // A line break took its indent with it and joined the words: "safetyofficer".
        {"word1\n   word2", "word1 word2"},
        {"safety\r\nofficer", "safety officer"},
        {"safety\r  officer", "safety officer"},
        {"a\n\nb", "a b"},
        {"a\r\n\r\n  b", "a b"},
        {"two  blanks", "two blanks"},
        {"tab\t\tand\r\n form\f\ffeed", "tab and form feed"},
        {"one\tblank stays", "one\tblank stays"},
        {QString::fromUtf8("\xE2\x80\xA2 first \xE2\x80\xA2second"), "first second"},
        {QString(QChar(0x95)) + "  item", "item"},
        {"x<SUP>2</SUP> H<sub>2</Sub>O", "x<span class='sup'>2</span> H<span class='sub'>2</span>O"},
        {"x<sup class='n'>2</sup>", "x<sup class='n'>2</span>"},  // with an attribute the tag stays
        {"<p>a</p>\n  <p>b</p>", "<p>a</p> <p>b</p>"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the input is
    // printed because the rows have no names.
    for (const Case& c : cases)
        EXPECT_EQ(TvxTextField::cleanHtml(c.in), c.out) << c.in.toStdString();
}

// Loose tags, a stray "<" or a superscript with an attribute failed the whole text, which
// then read "Error displaying question.": each shows its words as a browser would.
TEST(TvxTextField, TextsABrowserShowsAreShownWithTheirWords)
{
    struct Case {
        const char* html;
        const char* shown;
    };
    // A "<" opens a tag only if a name or a slash follows at once and a ">" comes before the next
    // "<". So "3 <4", "c<>d" and "e< /b>" stay text, and so does "<y and z" because "</p>" starts
    // before any ">"; that "</p>" still ends its paragraph, which puts "after" on a line of its
    // own. Closing tags without a partner vanish and leave their words.
    const Case cases[] = {
        {"<p>fine</p>", "fine"},
        {"<p>the cheats line <b>left open", "the cheats line left open"},
        {"<p>unknown</blink> tags pass</p>", "unknown tags pass"},
        {"<p title=\"a>b\">quoted</p>", "quoted"},
        {"<!-- a < b -->comment", "comment"},
        {"<p>x<sup>2</sup> and <br/>y</p>", "x2 and \ny"},
        {"<p>E=mc<sup class='n'>2</sup> energy</p>", "E=mc2 energy"},
        {"<p>stray close</b> here</p>", "stray close here"},
        {"<p>Tom &amp; Jerry</p></div>", "Tom & Jerry"},
        {"<p>text</span> and more</p>", "text and more"},
        {"<p>x < 5 and y</p>", "x < 5 and y"},
        {"<p>3 <4 items</p>", "3 <4 items"},
        {"<p>a <= b, c<>d, e< /b></p>", "a <= b, c<>d, e< /b>"},
        {"<p>never closed <b", "never closed <b"},
        {"<p>x <y and z</p> after", "x <y and z\nafter"},
        {"<p>safety\nofficer</p>", "safety officer"},
        {"<p>safety\r\n    officer</p>", "safety officer"},
        {"<p>safety\rofficer</p>", "safety officer"},
        {"<p>a</p>\r\n  <p>b</p>", "a\nb"},  // between blocks the blank changes nothing
        {"", ""},
    };
    // One field takes all the texts in turn, so an open tag such as the "<b>" of the second row
    // must not reach into the next one.
    ShownField shown(QSize(300, 200));
    LogCapture log;
    for (const Case& c : cases) {
        shown.field->setHtmlText(QString::fromUtf8(c.html));
        EXPECT_EQ(plain(*shown.field), QString::fromUtf8(c.shown)) << c.html;
        // The field hands back the text exactly as given, line breaks and loose tags included, not
        // the cleaned form it imports.
        EXPECT_EQ(shown.field->htmlText(), QString::fromUtf8(c.html));
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

// The "</span>" that the cleaning made of a "</sup>" closed the answer's span around the
// superscript, or nothing: the words after it were raised or left out of the answer.
TEST(TvxTextField, TheSpanTheCleaningMadeOfASupWithAttributesClosesThatSup)
{
    ShownField shown(QSize(400, 200));
    // After the cleaning this text holds two "</span>" in a row of closers: the first has to end
    // the sup, the second the span "answerA". Matched by name alone, the first would end the
    // answer right after the 2 and leave " energy" outside it.
    shown.field->setHtmlText("<p><span class='answerA'>E=mc<sup class='n'>2</sup> energy</span> after</p>");
    const QTextDocument* doc = shown.field->document();
    ASSERT_EQ(doc->toPlainText(), "E=mc2 energy after");
    // QTextCursor::charFormat() gives the format of the character before the cursor, hence
    // position + 1 to ask about the character at position. The const_cast is needed because a
    // cursor takes a mutable document; nothing is changed through it.
    auto alignmentAt = [&](int position) {
        QTextCursor c(const_cast<QTextDocument*>(doc));
        c.setPosition(position + 1);
        return c.charFormat().verticalAlignment();
    };
    // In "E=mc2 energy after" index 4 is the 2, index 6 the first letter of "energy" and index 13
    // the first of "after": inside the sup, behind it but still in the answer, and behind both.
    EXPECT_EQ(alignmentAt(4), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(alignmentAt(6), QTextCharFormat::AlignNormal);
    EXPECT_EQ(alignmentAt(13), QTextCharFormat::AlignNormal);
    QStringList spans;
    // Start and length count characters of the finished document, not of the HTML. The outer
    // element comes before the one nested in it.
    for (const TvxTextFieldHtmlImporter::Element& e : shown.field->elements())
        spans << e.styleName + ':' + doc->toPlainText().mid(e.start, e.length);
    EXPECT_EQ(spans, QStringList({"answerA:E=mc2 energy", "n:2"}));
}

TEST(TvxTextField, OnlyATextThatCannotBeShownShowsTheErrorTextAndIsKeptForTheNextRebuild)
{
    // Two kinds of text fail: those that leave no visible character, where a lone no-break space
    // counts as nothing, and those with a broken one. fromUtf8() turns the unfinished byte
    // sequence after "caf" into the replacement character U+FFFD, and 0xD800 is the first half of
    // a surrogate pair without its second. An empty string is no failure and shows as empty.
    const QString cases[] = {
        "<p></p>",                            // not blank, but nothing to show
        "<p> </p><br/><!-- a comment -->",    //
        "&nbsp;",                             //
        QString::fromUtf8("<p>caf\xC3</p>"),  // its bytes were not UTF-8
        QString("<p>half ") + QChar(0xD800) + " a pair</p>",
    };
    ShownField shown(QSize(300, 200));
    LogCapture log;
    for (const QString& html : cases) {
        shown.field->setHtmlText(html);
        EXPECT_EQ(plain(*shown.field), TvxTextField::ERROR_TEXT) << html.toStdString();
        EXPECT_EQ(shown.field->htmlText(), html);
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();

    // The next rebuild imports the stored text again.
    shown.field->setHtmlText("<p></p>");
    // The new width makes the field rebuild. Were the error text kept in place of the HTML, it
    // would be imported as ordinary text here and look the same, which is why htmlText() is
    // compared in the loop above.
    shown.window.resize(320, 200);
    shown.field->resize(320, 200);
    EXPECT_EQ(plain(*shown.field), TvxTextField::ERROR_TEXT);
    shown.field->setHtmlText("<p>valid again</p>");
    EXPECT_EQ(plain(*shown.field), "valid again");
}

TEST(TvxTextField, SuperscriptAndSubscriptInAnyCase)
{
    ShownField shown(QSize(300, 200));
    shown.field->setHtmlText("<p>E=mc<SUP>2</SUP> H<Sub>2</sUB>O plain</p>");
    const QTextDocument* doc = shown.field->document();
    ASSERT_EQ(doc->toPlainText(), "E=mc2 H2O plain");
    // Same reading as for the sup with attributes: the cursor goes one past the character asked
    // about. In "E=mc2 H2O plain" the raised 2 is at 4, the lowered 2 at 7, the O at 8 and the p
    // of "plain" at 10.
    auto alignmentAt = [&](int position) {
        QTextCursor c(const_cast<QTextDocument*>(doc));
        c.setPosition(position + 1);
        return c.charFormat().verticalAlignment();
    };
    EXPECT_EQ(alignmentAt(4), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(alignmentAt(7), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(alignmentAt(8), QTextCharFormat::AlignNormal);
    EXPECT_EQ(alignmentAt(10), QTextCharFormat::AlignNormal);
}

TEST(TvxTextField, WithoutAFormatMargins5And10AndSize32WithAFormatItsOwn)
{
    ShownField shown(QSize(300, 200));
    shown.field->setHtmlText("<p>text</p>");
    // Asks the field for its document at every call instead of keeping a pointer, because each new
    // format rebuilds the text.
    auto margins = [&] {
        const QTextFrameFormat f = shown.field->document()->rootFrame()->frameFormat();
        return QMarginsF(f.leftMargin(), f.topMargin(), f.rightMargin(), f.bottomMargin());
    };
    EXPECT_EQ(margins(), QMarginsF(5, 10, 5, 10));
    EXPECT_EQ(shown.field->document()->defaultFont().pixelSize(), 32);

    // The empty braces are margins of zero and not "leave as it is": a format replaces the 5 and
    // 10 completely, even where it names no margins.
    shown.field->setTextFormat({"Georgia", 34, {}});
    EXPECT_EQ(plain(*shown.field), "text") << "a format rebuilds from the stored text";
    EXPECT_EQ(margins(), QMarginsF(0, 0, 0, 0));
    EXPECT_EQ(shown.field->document()->defaultFont().pixelSize(), 34);

    shown.field->setTextFormat({"Arial", 24, QMarginsF(1, 2, 3, 4)});
    EXPECT_EQ(margins(), QMarginsF(1, 2, 3, 4));
    EXPECT_EQ(shown.field->document()->defaultFont().pixelSize(), 24);
}

TEST(TvxTextField, TheSetupFamiliesResolveAndTheFormatKeepsTheFamilyAskedFor)
{
    // The face behind the generic "serif" depends on the fonts installed, so the expected name for
    // Georgia is looked up at run time.
    QFont serif;
    serif.setFamilies({"serif"});
    const QString systemSerif = QFontInfo(serif).family();
    struct Case {
        const FontNameIdentity* family;
        QString face;
    };
    const Case cases[] = {
        {FontNameIdentity::ARIAL, "Liberation Sans"},
        {FontNameIdentity::COURIER_NEW, "Liberation Mono"},
        {FontNameIdentity::GEORGIA, systemSerif},  // Debian has no face with its metrics
    };
    ShownField shown(QSize(300, 200));
    shown.field->setHtmlText("<p>text</p>");
    for (const Case& c : cases) {
        shown.field->setTextFormat({c.family->name(), 28, {}});
        // QFont::family() returns the name that was requested, QFontInfo the face the system
        // matched to it. Both are compared: a format that stored the matched face would pass the
        // second check and lose the user's choice.
        const QFont font = shown.field->document()->defaultFont();
        EXPECT_EQ(font.family(), c.family->name());
        EXPECT_EQ(QFontInfo(font).family(), c.face) << c.family->name().toStdString();
    }
}

TEST(TvxTextField, NumberedListsBecomeLetteredAfterTheIndentOfTheListFontAndRoomForTheLetter)
{
    ListFontGuard guard;
    struct Case {
        QString name;
        qreal size;
        qreal indent;
    };
    // The indent depends on the family as well as the size: at size 30 the empty name and "Times"
    // both get 6, while "Courier New" at 48 gets 36.
    const QList<Case> cases = {
        {"", 30, 6}, {"Arial", 24, 3}, {"Georgia", 34, 16}, {"Courier New", 48, 36}, {"Times", 30, 6},
    };
    ShownField shown(QSize(480, 400));
    for (const Case& c : cases) {
        // The list font is static and separate from the field's format, so it is set before the
        // two calls below that build the text. A list imported earlier would keep the indent of
        // the previous row.
        TvxTextFieldHtmlImporter::setFontName(c.name);
        TvxTextFieldHtmlImporter::setFontSize(c.size);
        EXPECT_EQ(TvxTextFieldHtmlImporter::listIndent(), c.indent) << c.name.toStdString();
        shown.field->setTextFormat({c.name, c.size, {}});
        shown.field->setHtmlText("<ol><li>one</li><li>two</li></ol><ul><li>dot</li></ul>");
        const QTextDocument* doc = shown.field->document();
        const QTextBlock first = doc->begin();
        ASSERT_NE(first.textList(), nullptr);
        EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListUpperAlpha);
        EXPECT_EQ(first.textList()->itemText(first.next()), "B.");
        const QFontMetricsF metrics(first.charFormat().font());
        // The room is measured for "W.", a wide letter, plus a blank, so that all items of a list
        // start at the same place whatever their letter. In a fixed-width face such as that of
        // "Courier New" it is three character widths, added here to the indent of 36.
        const qreal room = metrics.horizontalAdvance("W.") + metrics.horizontalAdvance(' ');
        EXPECT_NEAR(first.blockFormat().leftMargin(), c.indent + room, 0.01) << c.name.toStdString();
        // Each list item is a block of its own: "one", "two", then "dot", the only item of the
        // second list.
        const QTextBlock bullet = first.next().next();
        ASSERT_NE(bullet.textList(), nullptr);
        EXPECT_EQ(bullet.textList()->format().style(), QTextListFormat::ListDisc) << "other lists stay as Qt made them";
    }
}

// A card's question "<p>..</p><br/><ol>" showed a gap of three lines above its answers: Qt
// keeps the break as a line separator ending an empty block, which lays out as two lines.
TEST(TvxTextField, ABreakEndingABlockEndsItsLineOnlyAsInABrowser)
{
    struct Case {
        QString html;
        QStringList blocks;  // each block's text, "|" for a line separator
        QList<int> lines;    // the lines each block lays out
    };
    // Only the last break of a block is dropped. In the third row two breaks share one block: one
    // goes, the other stays as "|" and gives that block two lines. In the fourth row the break
    // merely ends the line of "Q", so no blank line appears before the list.
    const QList<Case> cases = {
        {"<p>a</p><br/><p>b</p>", {"a", "", "b"}, {1, 1, 1}},  // one blank line between the blocks
        {"<p>Q</p><br/><ol><li>x</li></ol>", {"Q", "", "x"}, {1, 1, 1}},
        {"<p>a</p><br/><br/><p>b</p>", {"a", "|", "b"}, {1, 2, 1}},
        {"Q<br/><ol><li>x</li></ol>", {"Q", "x"}, {1, 1}},
        {"<p>a<br/></p>", {"a"}, {1}},
        {"<p>a<br/>b</p>", {"a|b"}, {2}},                       // a break inside a block stays
        {"<ol><li>x</li></ol><br/><b>C", {"x", "|C"}, {1, 2}},  // and so does one that starts it
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        // Wide enough that none of these short texts wraps, so each line beyond a block's first
        // comes from a break.
        doc.setTextWidth(400);
        ASSERT_TRUE(TvxTextFieldHtmlImporter::import(doc, c.html, nullptr)) << c.html.toStdString();
        (void)doc.size();
        // Layout is done on demand, and the size() call above asks for it. Without that call the
        // line counts below could be read from blocks not laid out yet.
        QStringList blocks;
        QList<int> lines;
        for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
            blocks << QString(b.text()).replace(QChar::LineSeparator, u'|');
            lines << b.layout()->lineCount();
        }
        EXPECT_EQ(blocks, c.blocks) << c.html.toStdString();
        EXPECT_EQ(lines, c.lines) << c.html.toStdString();
    }

    // The elements of the text stay on their characters.
    QTextDocument doc;
    // Both breaks in this text are dropped, leaving "a", an empty block and "bc", so the span
    // starts at 3. An offset that still counted the two separators would be 5, past the end, and
    // mid() would return nothing.
    QList<TvxTextFieldHtmlImporter::Element> elements;
    ASSERT_TRUE(TvxTextFieldHtmlImporter::import(doc, "<p>a<br/></p><br/><p><span class='k'>bc</span></p>", &elements));
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(doc.toPlainText().mid(elements[0].start, elements[0].length), "bc");
}

TEST(TvxTextField, ATextGivenBeforeTheFieldIsLaidOutIsShownWhenItIs)
{
    ShownField shown(QSize(300, 200), false);
    // The spy has to exist before the text is set, or a rebuild made too early would go unnoticed.
    QSignalSpy rebuilt(shown.field, &TvxTextField::rebuilt);
    shown.field->setHtmlText("<p>early</p>");
    EXPECT_EQ(shown.field->htmlText(), "<p>early</p>");
    EXPECT_EQ(shown.field->document(), nullptr);
    EXPECT_EQ(shown.field->contentHeight(), 0);
    EXPECT_EQ(rebuilt.count(), 0);

    shown.window.show();
    QApplication::processEvents();
    EXPECT_EQ(plain(*shown.field), "early");
    EXPECT_GT(shown.field->contentHeight(), 0);
    // Storing the text and being laid out later add up to one rebuild, so a listener that applies
    // marks on this signal runs once.
    EXPECT_EQ(rebuilt.count(), 1);
}

TEST(TvxTextField, RebuildsOnTextFormatAndSizeNeverOnPaintOrStyle)
{
    ShownField shown(QSize(300, 200));
    QSignalSpy rebuilt(shown.field, &TvxTextField::rebuilt);
    shown.field->setHtmlText("<p><span class='answerA'>answer</span></p>");
    EXPECT_EQ(rebuilt.count(), 1);
    shown.field->setTextFormat({"Arial", 24, {}});
    EXPECT_EQ(rebuilt.count(), 2);
    shown.field->resize(250, 200);
    EXPECT_EQ(rebuilt.count(), 3);
    shown.field->repaint();
    (void)shown.field->grab();
    shown.field->setCorrect("answerA");
    // Marks and font size act on the document in place. If they rebuilt, a slot that sets marks on
    // rebuilt() would set off the next rebuild itself.
    shown.field->setFontSize(40);
    // Gives a rebuild that was merely queued the chance to run before the count is compared.
    QApplication::processEvents();
    EXPECT_EQ(rebuilt.count(), 3);
}

TEST(TvxTextField, PicturesAndStyleSheetsOfTheTextAreNeverLoadedFromOutside)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("red.png");
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(png));
    QFile css(dir.filePath("red.css"));
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    css.write("p { color: #ff0000; }");
    css.close();
    // Both files really exist and are readable, so a loader that followed any of these references
    // would succeed and leave red pixels: the sheet in the words, the pictures as squares. The
    // picture is named once as a bare path and once as a file URL.
    const QString html = QString(
                             "<html><head><link rel='stylesheet' type='text/css' href='%1'></head><body>"
                             "<p>text <img src='%2'/> <img src='file://%2' width='40' height='40'/></p></body></html>")
                             .arg(css.fileName(), png);
    ShownField shown(QSize(300, 200));
    shown.field->setHtmlText(html);
    const QImage image = shown.field->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            redPixels += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_EQ(redPixels, 0);
    // Guards the zero above: an empty field or one with the error text would have no red pixels
    // either.
    EXPECT_TRUE(plain(*shown.field).startsWith("text"));
}

// Two paragraphs of one line each, without a format: 10 pixels of margin above the first,
// Qt's paragraph gap between them.
TEST(TvxTextField, LineAndCharacterHitTests)
{
    ShownField shown(QSize(300, 200));
    TvxTextField& field = *shown.field;
    EXPECT_EQ(field.getLineIndexAtPoint(10, 50), -1) << "no text yet";
    field.setHtmlText("<p>one</p><p>two</p>");
    // Positions count through the whole document: "one" takes 0 to 2, the paragraph separator 3,
    // so "two" starts at 4.
    const CharPlace one = placeOf(field, 0);
    const CharPlace two = placeOf(field, 4);
    ASSERT_LT(one.lineRect.bottom() + 4, two.lineRect.top()) << "the fixture needs a gap between the lines";
    ASSERT_GT(one.lineRect.top(), 0);
    const qreal gap = (one.lineRect.bottom() + two.lineRect.top()) / 2;

    LogCapture log;
    struct LineCase {
        qreal y;
        int line;
    };
    const LineCase lines[] = {
        {0, 0},  // above the first line
        {one.lineRect.center().y(), 0},
        {one.lineRect.bottom(), 0},
        {gap, 1},
        {two.lineRect.center().y(), 1},
        {two.lineRect.bottom() + two.block.blockFormat().bottomMargin(), 1},  // its space after
        {two.lineRect.bottom() + two.block.blockFormat().bottomMargin() + 1, -1},
        {199, -1},
    };
    for (const LineCase& c : lines)
        EXPECT_EQ(field.getLineIndexAtPoint(10, c.y), c.line) << c.y;
    // A miss inside the field is normal and logs nothing; only a y outside the field does. The
    // lower bound of the message is exclusive: 199 was accepted above, 200 is refused below.
    EXPECT_TRUE(log.lines().isEmpty());

    EXPECT_EQ(field.getLineIndexAtPoint(10, 200), -1);
    EXPECT_EQ(field.getLineIndexAtPoint(7.5, -1), -1);
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].contains(
        " WARNING [TvxTextField:getLineIndexAtPoint] Coordinates (10,200) outside vertical bounds: 0-200"))
        << log.lines()[0].toStdString();
    EXPECT_TRUE(log.lines()[1].contains("Coordinates (7.5,-1) outside vertical bounds: 0-200"));

    const QRectF text = one.line.naturalTextRect().translated(one.origin);
    const qreal y = one.lineRect.center().y();
    struct CharCase {
        qreal x;
        int index;
    };
    // Both edges of the text count as inside: the right edge still gives 2, the last letter of
    // "one", while one pixel beyond either side gives -1 instead of the nearest character.
    const CharCase chars[] = {
        {text.left(), 0},  {text.left() - 1, -1},  {one.x, 0},        {placeOf(field, 1).x, 1},
        {text.right(), 2}, {text.right() + 1, -1}, {two.x + 100, -1},
    };
    for (const CharCase& c : chars)
        EXPECT_EQ(field.getCharIndexAtPoint(c.x, y), c.index) << c.x;
    EXPECT_EQ(field.getCharIndexAtPoint(two.x, two.lineRect.center().y()), 4);
    EXPECT_EQ(field.getCharIndexAtPoint(two.x, gap), 4) << "the gap belongs to the lower line";
}

TEST(TvxTextField, DragMovesTheTextWithTheFingerWithinTheTextOnly)
{
    ShownField shown(QSize(300, 200));
    TvxTextField& field = *shown.field;
    QString long_;
    for (int i = 0; i < 30; ++i)
        long_ += QString("<p>line %1</p>").arg(i);
    field.setHtmlText(long_);
    // The furthest scroll position, at which the last line of the text touches the bottom of the
    // field.
    const qreal end = field.contentHeight() - field.height();
    ASSERT_GT(end, 300);
    // The handlers take screen coordinates, so that another widget can forward its events
    // unchanged. Heights in this test are relative to the field: below 0 is above it.
    auto global = [&](qreal y) { return field.mapToGlobal(QPointF(50, y)); };

    field.mouseMoveHandler(global(20));
    EXPECT_EQ(field.scrollPosition(), 0) << "no drag without a press";
    field.mouseDownHandler(global(150));
    field.mouseMoveHandler(global(110));
    // The finger went up from 150 to 110, so the text moved up by 40. Each move counts from the
    // one before, which is why a repeated point adds nothing.
    EXPECT_EQ(field.scrollPosition(), 40);
    field.mouseMoveHandler(global(110));  // the outer screen's copy of the same move
    EXPECT_EQ(field.scrollPosition(), 40);
    field.mouseMoveHandler(global(190));
    EXPECT_EQ(field.scrollPosition(), 0) << "never above the top";
    // Each of the 19 passes drags up by 180, up to 3420 pixels in all, stopped by the end of the
    // text. The last pass leaves its drag open at height 10 for the move below.
    for (qreal y = 190; y >= 10; y -= 10) {
        field.mouseUpHandler(global(y));
        field.mouseDownHandler(global(190));
        field.mouseMoveHandler(global(10));
    }
    EXPECT_EQ(field.scrollPosition(), end) << "never past the end of the text";
    field.mouseMoveHandler(global(60));
    // From 10 to 60 the text follows at once by 50: the distance dragged past the end was not
    // stored up.
    EXPECT_EQ(field.scrollPosition(), end - 50);

    // Leaving the field ends a drag begun on it as a release would.
    field.mouseMoveHandler(global(-5));
    // The move to -5 must not scroll either: counted from 60 it would have added 65 and reached
    // the end. The position stays at end - 50 after both moves.
    field.mouseMoveHandler(global(100));
    EXPECT_EQ(field.scrollPosition(), end - 50);

    // A drag forwarded from a press beside the field runs on outside it until the release.
    field.mouseDownHandler(global(-30));
    // The press itself was outside, so being outside does not end this drag: 20 down gives end -
    // 70, then 30 up gives end - 40.
    field.mouseMoveHandler(global(-10));
    EXPECT_EQ(field.scrollPosition(), end - 70);
    field.mouseMoveHandler(global(-40));
    EXPECT_EQ(field.scrollPosition(), end - 40);
    field.mouseUpHandler(global(-40));
    field.mouseMoveHandler(global(-70));
    EXPECT_EQ(field.scrollPosition(), end - 40) << "no drag after the release";
    field.mouseDownHandler(global(-30));
    field.mouseMoveHandler(global(-20));
    field.mouseUpHandler(global(-20));
    EXPECT_EQ(field.scrollPosition(), end - 50);

    // The field's own events drag it too, and a forwarded copy of one moves nothing more.
    const QPointF local(50, 150);
    QMouseEvent press(QEvent::MouseButtonPress, local, field.mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&field, &press);
    const QPointF to(50, 120);
    // A move event carries no button of its own; the held left button is in the buttons argument,
    // as in a real drag. From 150 to 120 adds 30 to end - 50.
    QMouseEvent move(QEvent::MouseMove, to, field.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&field, &move);
    EXPECT_EQ(field.scrollPosition(), end - 20);
    field.mouseMoveHandler(field.mapToGlobal(to));
    EXPECT_EQ(field.scrollPosition(), end - 20);

    // A rebuild starts again from the top.
    field.resize(280, 200);
    // The position is reset and not just limited to the new text height: end - 20 would still be a
    // valid place in the narrower layout.
    EXPECT_EQ(field.scrollPosition(), 0);
}
