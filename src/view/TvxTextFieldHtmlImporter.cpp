#include "view/TvxTextFieldHtmlImporter.h"

#include "TestReset.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

const QString TvxTextFieldHtmlImporter::TVX_HTML_FORMAT = QStringLiteral("tvxTextFieldHTMLFormat");

namespace {
qreal g_fontSize = 30;

QString& fontNameValue()
{
    static QString name;
    return name;
}

QHash<QString, qreal>& indentAdjustments()
{
    static QHash<QString, qreal> byFamily;
    return byFamily;
}

// Elements that never hold content, so never stay open.
bool isVoid(const QString& name)
{
    static const QSet<QString> tags = {"br", "hr", "img", "input", "meta", "link", "area", "base", "col", "wbr"};
    return tags.contains(name);
}

struct Attribute {
    QString name;  // lower case
    QString value;
    qsizetype begin;  // where the attribute starts in the text (after the blank before it)
    qsizetype end;
};

struct Tag {
    QString name;  // lower case; empty for comments and declarations
    bool closing = false;
    bool selfClosing = false;
    QList<Attribute> attributes;
    qsizetype begin = 0;    // the "<"
    qsizetype bodyEnd = 0;  // the ">" or the "/" of "/>"
    qsizetype end = 0;      // after the ">"
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

// Reads the tag that starts with the "<" at `at`; none when the text ends before its ">"
// or another "<" comes first outside a quoted value.
std::optional<Tag> readTag(const QString& s, qsizetype at)
{
    const qsizetype n = s.size();
    Tag tag;
    tag.begin = at;
    qsizetype i = at + 1;
    if (s.mid(i, 3) == QLatin1String("!--")) {
        const qsizetype close = s.indexOf(QLatin1String("-->"), i + 3);
        if (close < 0)
            return std::nullopt;
        tag.bodyEnd = close;
        tag.end = close + 3;
        return tag;
    }
    if (i < n && s[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < n && isNameChar(s[i]))
        ++i;
    tag.name = s.mid(nameStart, i - nameStart).toLower();
    while (i < n) {
        const QChar c = s[i];
        if (c == u'>') {
            tag.bodyEnd = i;
            tag.end = i + 1;
            return tag;
        }
        if (c == u'<')
            return std::nullopt;
        if (c == u'/' && i + 1 < n && s[i + 1] == u'>') {
            tag.selfClosing = true;
            tag.bodyEnd = i;
            tag.end = i + 2;
            return tag;
        }
        if (c.isSpace() || c == u'/' || c == u'"' || c == u'\'' || c == u'=') {
            ++i;
            continue;
        }
        Attribute a;
        a.begin = i;
        while (i < n && !s[i].isSpace() && s[i] != u'=' && s[i] != u'>' && s[i] != u'<' && s[i] != u'/')
            ++i;
        a.name = s.mid(a.begin, i - a.begin).toLower();
        qsizetype j = i;
        while (j < n && s[j].isSpace())
            ++j;
        if (j < n && s[j] == u'=') {
            ++j;
            while (j < n && s[j].isSpace())
                ++j;
            if (j < n && (s[j] == u'"' || s[j] == u'\'')) {
                const qsizetype close = s.indexOf(s[j], j + 1);
                if (close < 0)
                    return std::nullopt;
                a.value = s.mid(j + 1, close - j - 1);
                i = close + 1;
            } else {
                const qsizetype start = j;
                while (j < n && !s[j].isSpace() && s[j] != u'>' && s[j] != u'<')
                    ++j;
                a.value = s.mid(start, j - start);
                i = j;
            }
        }
        a.end = i;
        tag.attributes.append(a);
    }
    return std::nullopt;
}

QString percent(const QString& s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// Whether the "<" at `at` can open a tag: a letter, "/" and a letter, or "!" follows it, as
// in a browser. Any other "<" ("x < 5", "3 <4") is text.
bool opensTag(const QString& s, qsizetype at)
{
    auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const qsizetype n = s.size();
    if (at + 1 >= n)
        return false;
    const QChar next = s[at + 1];
    if (next == u'!' || isAsciiLetter(next))
        return true;
    return next == u'/' && at + 2 < n && isAsciiLetter(s[at + 2]);
}

// Qt keeps neither class nor id, but it keeps a title on every character of its element
// (the innermost title wins). So each element with a class or an id gets a title that
// names it and every element around it: "serial:class:id" per element, outermost first,
// blank-separated, the parts percent-encoded. The texts' own titles go: the field shows
// no tooltips, and they would hide an enclosing element's classes.
//
// The same pass makes the text one that Qt reads as a browser would show it: a "<" that
// opens no tag, or whose tag never ends, is written as "&lt;" (Qt would swallow the words
// after it); a closing tag that closes nothing is dropped. The cleaning turns every
// "</sup>" and "</sub>" into "</span>", also those of a <sup> or <sub> with attributes, which
// stays as it is; so a "</span>" closes the innermost open span, sup or sub, and is given
// back its name for Qt when that is a sup or a sub.
QString writeTitles(const QString& html)
{
    struct Open {
        QString name;
        QString chain;
    };
    QList<Open> open;
    int serial = 0;
    QString out;
    out.reserve(html.size() + html.size() / 4);
    qsizetype copied = 0;
    qsizetype pos = 0;
    auto copyUpTo = [&](qsizetype at) {
        out.append(QStringView(html).mid(copied, at - copied));
        copied = at;
    };
    while (true) {
        const qsizetype lt = html.indexOf(u'<', pos);
        if (lt < 0)
            break;
        const std::optional<Tag> tag = opensTag(html, lt) ? readTag(html, lt) : std::nullopt;
        if (!tag) {
            copyUpTo(lt);
            out.append(QStringLiteral("&lt;"));
            copied = pos = lt + 1;
            continue;
        }
        pos = tag->end;
        if (tag->name.isEmpty())
            continue;
        if (tag->closing) {
            const bool span = tag->name == u"span";
            auto it = std::find_if(open.rbegin(), open.rend(), [&](const Open& o) {
                return o.name == tag->name || (span && (o.name == u"sup" || o.name == u"sub"));
            });
            if (it == open.rend()) {
                copyUpTo(tag->begin);
                copied = tag->end;
                continue;
            }
            if (it->name != tag->name) {
                copyUpTo(tag->begin);
                out.append(QStringLiteral("</") + it->name + u'>');
                copied = tag->end;
            }
            open.erase(std::next(it).base(), open.end());
            continue;
        }
        QString className, id;
        bool hasTitle = false;
        for (const Attribute& a : tag->attributes) {
            if (a.name == u"class")
                className = a.value;
            else if (a.name == u"id")
                id = a.value;
            else if (a.name == u"title")
                hasTitle = true;
        }
        const QString outer = open.isEmpty() ? QString() : open.last().chain;
        QString chain = outer;
        const bool named = !className.isEmpty() || !id.isEmpty();
        if (named) {
            if (!chain.isEmpty())
                chain += u' ';
            chain += QString::number(serial++) + u':' + percent(className) + u':' + percent(id);
        }
        if (named || hasTitle) {
            copyUpTo(tag->begin);
            qsizetype from = tag->begin;
            for (const Attribute& a : tag->attributes) {
                if (a.name != u"title")
                    continue;
                out.append(QStringView(html).mid(from, a.begin - from));
                from = a.end;
            }
            out.append(QStringView(html).mid(from, tag->bodyEnd - from));
            if (named)
                out.append(QStringLiteral(" title=\"") + chain + u'"');
            copied = tag->bodyEnd;
        }
        if (!tag->selfClosing && !isVoid(tag->name))
            open.append({tag->name, chain});
    }
    out.append(QStringView(html).mid(copied));
    return out;
}

// Reads the titles back into elements and takes them off the text.
QList<TvxTextFieldHtmlImporter::Element> readTitles(QTextDocument& doc)
{
    QHash<int, TvxTextFieldHtmlImporter::Element> bySerial;
    struct Titled {
        int start, end;
        QTextCharFormat format;
    };
    QList<Titled> titled;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QTextCharFormat format = f.charFormat();
            const QString chain = format.toolTip();
            if (chain.isEmpty())
                continue;
            const int start = f.position();
            const int end = start + f.length();
            format.clearProperty(QTextFormat::TextToolTip);
            titled.append({start, end, format});
            for (QStringView level : QStringView(chain).split(u' ', Qt::SkipEmptyParts)) {
                const QList<QStringView> parts = level.split(u':');
                if (parts.size() != 3)
                    continue;
                const int serial = parts[0].toInt();
                auto e = bySerial.find(serial);
                if (e == bySerial.end()) {
                    TvxTextFieldHtmlImporter::Element element;
                    element.styleName = QUrl::fromPercentEncoding(parts[1].toLatin1());
                    element.id = QUrl::fromPercentEncoding(parts[2].toLatin1());
                    element.start = start;
                    element.length = end - start;
                    bySerial.insert(serial, element);
                } else {
                    const int last = std::max(e->start + e->length, end);
                    e->start = std::min(e->start, start);
                    e->length = last - e->start;
                }
            }
        }
    }
    QTextCursor cursor(&doc);
    for (const Titled& t : titled) {
        cursor.setPosition(t.start);
        cursor.setPosition(t.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(t.format);
    }
    QList<int> serials = bySerial.keys();
    std::sort(serials.begin(), serials.end());
    QList<TvxTextFieldHtmlImporter::Element> elements;
    elements.reserve(serials.size());
    for (int s : serials)
        elements.append(bySerial.value(s));
    return elements;
}

// Qt keeps a <br/> that ends a block as a line separator at the block's end, so the block
// lays out one line taller than it shows: "<p>a</p><br/><p>b</p>" gets an empty block of two
// lines between the paragraphs, and "text<br/><ol>" a blank line under the text. A browser
// ends the line there and starts no new one; so does the field.
void dropBreaksEndingBlocks(QTextDocument& doc)
{
    QTextCursor cursor(&doc);
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        const QString text = b.text();
        if (text.isEmpty() || text.back() != QChar::LineSeparator)
            continue;
        cursor.setPosition(b.position() + int(text.size()) - 1);
        cursor.deleteChar();
    }
}

// A text whose bytes were not UTF-8 arrives with replacement characters (or, from
// elsewhere, with lone surrogates): what it said is lost, so it is not shown in part.
bool isShowable(const QString& html)
{
    return html.isValidUtf16() && !html.contains(QChar::ReplacementCharacter);
}

qreal markerRoom(const QFont& font)
{
    const QFontMetricsF m(font);
    return m.horizontalAdvance(QStringLiteral("W.")) + m.horizontalAdvance(u' ');
}
}  // namespace

qreal TvxTextFieldHtmlImporter::fontSize()
{
    return g_fontSize;
}

void TvxTextFieldHtmlImporter::setFontSize(qreal size)
{
    g_fontSize = size;
}

QString TvxTextFieldHtmlImporter::fontName()
{
    return fontNameValue();
}

void TvxTextFieldHtmlImporter::setFontName(const QString& name)
{
    fontNameValue() = name;
}

qreal TvxTextFieldHtmlImporter::listIndent()
{
    return g_fontSize + indentAdjustments().value(fontNameValue(), -24);
}

QHash<QString, qreal> TvxTextFieldHtmlImporter::setIndentAdjustments(QHash<QString, qreal> byFamily)
{
    return TestReset::exchange(indentAdjustments(), std::move(byFamily));
}

bool TvxTextFieldHtmlImporter::import(QTextDocument& doc, const QString& html, QList<Element>* elements)
{
    if (!isShowable(html))
        return false;
    doc.setHtml(writeTitles(html));
    dropBreaksEndingBlocks(doc);
    if (doc.toPlainText().trimmed().isEmpty() && !html.trimmed().isEmpty())
        return false;
    QList<Element> found = readTitles(doc);
    letterLists(doc);
    if (elements)
        *elements = std::move(found);
    return true;
}

// Qt draws a list's marker left of the item's text, a blank away, and clips it at the
// field's edge. With the list indent alone most fonts would lose their letters, so the
// text starts after the indent plus room for the widest letter: "W." in the list font or
// in the item's own font, whichever is wider (a page may leave a list font of another
// card behind).
void TvxTextFieldHtmlImporter::letterLists(QTextDocument& doc)
{
    QFont listFont = doc.defaultFont();
    if (!fontNameValue().isEmpty())
        listFont.setFamilies({fontNameValue()});
    if (g_fontSize > 0)
        listFont.setPixelSize(qRound(g_fontSize));
    const qreal indent = std::max<qreal>(0, listIndent());
    const qreal listRoom = markerRoom(listFont);
    QSet<QTextList*> seen;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        QTextList* list = b.textList();
        if (!list || seen.contains(list))
            continue;
        seen.insert(list);
        QTextListFormat format = list->format();
        if (format.style() != QTextListFormat::ListDecimal)
            continue;
        // Qt's indent counts the nesting; lists around this one keep their share of it.
        const qreal outer = std::max(0, format.indent() - 1) * doc.indentWidth();
        format.setStyle(QTextListFormat::ListUpperAlpha);
        format.setIndent(0);
        list->setFormat(format);
        qreal room = listRoom;
        for (int i = 0; i < list->count(); ++i)
            room = std::max(room, markerRoom(list->item(i).charFormat().font()));
        for (int i = 0; i < list->count(); ++i) {
            const QTextBlock item = list->item(i);
            QTextBlockFormat blockFormat = item.blockFormat();
            blockFormat.setLeftMargin(blockFormat.leftMargin() + outer + indent + room);
            QTextCursor(item).setBlockFormat(blockFormat);
        }
    }
}
