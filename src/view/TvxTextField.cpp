/*
 * Turns a stored HTML text into a laid-out QTextDocument that the widget paints, scrolls and
 * hit-tests by itself. A new text, format or widget size goes through setText, which replaces the
 * document and the list of classed elements together; styles, bands and taps later find their
 * place through that list, whose entries are document positions. Until the first resize event the
 * text is only stored, so the methods must cope with having no document. A tap runs from a global
 * pointer position to a line, a character, an element, a record id and a name, and ends in showing
 * that name's definitions.
 */
#include "view/TvxTextField.h"

#include "Alert.h"  // Tell.h needs it complete
#include "AppError.h"
#include "Log.h"
#include "Tell.h"
#include "view/ErrorBoundary.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

const QString TvxTextField::ERROR_TEXT = QStringLiteral("Error displaying question.");

namespace {
const QString ACRO_CLASS = QStringLiteral("acro");
// The joiners are compared with HTML text, so the ampersand stands here in its escaped form, five
// characters long.
const QStringList JOINERS = {QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("&amp;"), QStringLiteral("'")};
constexpr qreal PROBE_DISTANCE = 10;

// The field's text. A resource the text names (a picture, a style sheet) comes from the
// program's own resources or is nothing: never a file or the network.
class FieldDocument : public QTextDocument {
public:
    // The base class is not called, since it would look for local files. "qrc:/pics/a.png" and
    // ":/pics/a.png" both end up as the path ":/pics/a.png"; any other name leaves the path empty
    // and opens nothing.
    QVariant loadResource(int type, const QUrl& name) override
    {
        QString path;
        if (name.scheme() == u"qrc")
            path = u':' + name.path();
        else if (name.scheme().isEmpty() && name.path().startsWith(u':'))
            path = name.path();
        if (!path.isEmpty()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                if (type != ImageResource)
                    return QString::fromUtf8(bytes);
                // Bytes that do not decode as a picture fall through to the blank one below.
                QImage image;
                if (image.loadFromData(bytes))
                    return image;
            }
        }
        // Qt's picture handler reads the file by itself when it is given no picture.
        if (type == ImageResource) {
            QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
            // A new QImage of a given size holds uninitialised pixels, so it has to be filled
            // before use.
            none.fill(Qt::transparent);
            return none;
        }
        return QString();
    }
};

QString htmlForm(const QString& name)
{
    // Keys are plain text while the searched text is HTML: the key "R&D" has to be looked for as
    // "R&amp;D". The name is copied because replace works in place.
    return QString(name).replace(u'&', QStringLiteral("&amp;"));
}

bool insideTag(const QString& text, qsizetype position)
{
    // lastIndexOf takes a negative start as counted from the end, so position 0 would search the
    // whole text without this guard.
    if (position <= 0)
        return false;
    // Inside a tag the nearest "<" lies after the nearest ">". In "<b>AB" position 3 has "<" at 0
    // and ">" at 2, so it is outside. With neither character before it both searches give -1,
    // which also means outside.
    return text.lastIndexOf(u'<', position - 1) > text.lastIndexOf(u'>', position - 1);
}

// Whether the characters before the position open a list item or an answer of a card.
bool opensItem(const QString& text, qsizetype position)
{
    static const QRegularExpression answer(QStringLiteral("^<span class='answer[A-Z]'>$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (position >= 4 && QStringView(text).mid(position - 4, 4).compare(u"<li>", Qt::CaseInsensitive) == 0)
        return true;
    // The length of "<span class='answerA'>". It must change together with the pattern above,
    // which has to match exactly this many characters.
    constexpr qsizetype ANSWER_TAG = 22;
    return position >= ANSWER_TAG && answer.match(QStringView(text).mid(position - ANSWER_TAG, ANSWER_TAG)).hasMatch();
}

// One laid-out line with its vertical extent in document coordinates. The line is a handle into
// the block's layout, so a LineRef is good only until the text is laid out again; use it at once
// and do not keep it.
struct LineRef {
    QTextBlock block;
    QTextLine line;
    QPointF origin;  // the block's layout in document coordinates
    qreal top;
    qreal bottom;
};

// Qt collapses a paragraph's bottom margin with the next one's top margin into one gap; the
// part of the gap that only the bottom margin makes is the space after the paragraph.
qreal spaceAfter(const QTextBlock& block)
{
    // With a bottom margin of 12 and a next top margin of 8, 4 counts as space after this
    // paragraph; with 8 and 12 it is 0. The last paragraph keeps its whole bottom margin.
    const qreal bottom = block.blockFormat().bottomMargin();
    const QTextBlock next = block.next();
    return next.isValid() ? std::max<qreal>(0, bottom - next.blockFormat().topMargin()) : bottom;
}

// Visits the laid-out lines in order until visit answers true.
void forEachLine(const QTextDocument& doc, const std::function<bool(const LineRef&, int)>& visit)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    int index = 0;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l)
            continue;
        const QPointF origin = layout->blockBoundingRect(b).topLeft();
        // The index runs on across blocks and also counts a line that is skipped as invalid, so it
        // stays the same number for findLineByVerticalCoordinate and lineAt.
        for (int i = 0; i < l->lineCount(); ++i, ++index) {
            const QTextLine line = l->lineAt(i);
            if (!line.isValid())
                continue;
            const qreal top = origin.y() + line.y();
            qreal bottom = top + line.height();
            // The space after a paragraph belongs to its last line, so a point there finds that
            // line and not the next paragraph's first.
            if (i == l->lineCount() - 1)
                bottom += spaceAfter(b);
            if (visit({b, line, origin, top, bottom}, index))
                return;
        }
    }
}

std::optional<LineRef> lineAt(const QTextDocument& doc, int index)
{
    std::optional<LineRef> found;
    forEachLine(doc, [&](const LineRef& ref, int i) {
        if (i == index)
            found = ref;
        // Stops at the wanted line. A negative index stops at the first line with nothing found,
        // and one past the end runs out of lines; both give an empty result.
        return i >= index;
    });
    return found;
}

QString number(qreal value)
{
    return QString::number(value);
}
}  // namespace

TvxTextField::TvxTextField(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background before a paint, so paintEvent must cover every pixel of
    // the area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here because the header only forward-declares QTextDocument, and the unique_ptr needs
// the complete type to delete it.
TvxTextField::~TvxTextField() = default;

void TvxTextField::setHtmlText(const QString& html)
{
    setText(html);
}

void TvxTextField::setTextFormat(const Format& format)
{
    _textLayoutFormat = format;
    // Passes the member as the argument, so inside setText html and _htmlText are then the same
    // string.
    setText(_htmlText);
}

void TvxTextField::setFontSize(qreal size)
{
    _fontSize = size;
    // Without a document the size is just kept; setText reads it at the next build.
    if (!_textFlow)
        return;
    QFont font = _textFlow->defaultFont();
    // Pixel sizes are whole numbers, so 32.5 becomes 33. This overrides the size of a format only
    // until the next rebuild, where a format's own size above 0 wins again.
    font.setPixelSize(qRound(size));
    _textFlow->setDefaultFont(font);
    // Another font size changes the height of the text, so the old offset may lie past the new end
    // and is clamped again. scrollTo repaints only if the offset moves, hence the separate update.
    scrollTo(_scroll);
    update();
}

void TvxTextField::setAcros(Acronyms acros)
{
    _acros = std::move(acros);
}

// Builds the display from the text: mark, clean, import, style, lay out.
void TvxTextField::setText(const QString& html)
{
    // Document, elements and offset go together: the elements are positions in the old document
    // and mean nothing in the next one.
    _textFlow.reset();
    _elements.clear();
    _scroll = 0;
    _htmlText = html;
    // Leaving before processAcros keeps the field's single acronym marking for the first text that
    // is really built.
    if (!_partsCreated)
        return;
    // An empty text does not use up the marking either. html may be _htmlText itself, so it must
    // not be read as the unmarked text after this assignment.
    if (!html.isEmpty())
        _htmlText = processAcros(html);

    auto doc = std::make_unique<FieldDocument>();
    QFont font = this->font();
    qreal size = _fontSize;
    // Left, top, right, bottom. These hold only without a format: a format replaces all four, so
    // one that names no margins gets none.
    QMarginsF margins(5, 10, 5, 10);
    if (_textLayoutFormat) {
        if (!_textLayoutFormat->fontFamily.isEmpty())
            font.setFamilies({_textLayoutFormat->fontFamily});
        if (_textLayoutFormat->fontSize > 0)
            size = _textLayoutFormat->fontSize;
        margins = _textLayoutFormat->margins;
    }
    font.setPixelSize(qRound(size));
    doc->setDefaultFont(font);
    // A text that cannot be shown shows the error text; the stored text stays for the next
    // rebuild.
    if (!importFromHtml(*doc, _htmlText))
        importFromHtml(*doc, ERROR_TEXT);

    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    // The margins sit on the root frame and so are part of the document: its height includes them
    // and the first line starts below the top one.
    frame.setMargin(0);
    frame.setLeftMargin(margins.left());
    frame.setRightMargin(margins.right());
    frame.setTopMargin(margins.top());
    frame.setBottomMargin(margins.bottom());
    doc->rootFrame()->setFrameFormat(frame);
    // The document has to be in place before applyStyle, which works on _textFlow and does nothing
    // without it.
    _textFlow = std::move(doc);

    QTextCharFormat underline;
    underline.setFontUnderline(true);
    applyStyle(ACRO_CLASS, underline);
    _textFlow->setTextWidth(width());
    (void)_textFlow->size();  // lays the whole text out now, not at the first paint
    // Document, elements and layout are complete here, so a receiver can set styles by class or
    // ask for an element's band straight away.
    emit rebuilt();
    update();
}

bool TvxTextField::importFromHtml(QTextDocument& doc, const QString& html)
{
    // The cleaned text goes only to the importer; _htmlText keeps the uncleaned one, and each
    // rebuild cleans it afresh. A false result leaves the document to the caller, who imports the
    // error text into it.
    if (!TvxTextFieldHtmlImporter::import(doc, cleanHtml(html), &_elements))
        return false;
    QTextCharFormat sup;
    // cleanHtml has turned the superscript and subscript tags into classed spans, so the raised or
    // lowered position has to be put back here, by class.
    sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    QTextCharFormat sub;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    QTextCursor cursor(&doc);
    for (const TvxTextFieldHtmlImporter::Element& e : std::as_const(_elements)) {
        const bool isSup = e.styleName.compare(u"sup", Qt::CaseInsensitive) == 0;
        if (!isSup && e.styleName.compare(u"sub", Qt::CaseInsensitive) != 0)
            continue;
        cursor.setPosition(e.start);
        // Selects the characters from start up to, but not including, start + length.
        cursor.setPosition(e.start + e.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(isSup ? sup : sub);
    }
    return true;
}

QString TvxTextField::cleanHtml(const QString& html)
{
    // The blanks after a bullet go with it, so that "• One" leaves "One" without a leading blank.
    static const QRegularExpression bullets(QStringLiteral("[\\x{2022}\\x{0095}] *"));
    // A line break of any file's endings, with the blanks that indent the next line, is one
    // blank: "safety\nofficer" must not read "safetyofficer".
    static const QRegularExpression lineBreaks(QStringLiteral("(?:\\r\\n|\\r|\\n) *"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\n\\r\\f]{2,}"));
    // Matches bare tags only; one with attributes passes through unchanged. "m<sup>2</sup>"
    // becomes "m<span class='sup'>2</span>".
    static const QRegularExpression scripts(QStringLiteral("<(/?)(sup|sub)>"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString s = html;
    s.remove(bullets);
    s.replace(lineBreaks, QStringLiteral(" "));
    // Has to follow the line breaks: "a \n b" first becomes "a  b" with two blanks, and this step
    // makes them one.
    s.replace(blanks, QStringLiteral(" "));
    QString out;
    out.reserve(s.size() + 64);
    // The end in s of what has been dealt with. The match positions refer to s, so the result is
    // built in out and s stays unchanged during the loop.
    qsizetype copied = 0;
    for (auto it = scripts.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.append(QStringView(s).mid(copied, m.capturedStart() - copied));
        if (m.capturedLength(1) > 0)
            out.append(QStringLiteral("</span>"));
        else
            out.append(QStringLiteral("<span class='") + m.captured(2).toLower() + QStringLiteral("'>"));
        copied = m.capturedEnd();
    }
    // The rest after the last tag, or the whole text when there was none.
    out.append(QStringView(s).mid(copied));
    return out;
}

// --- styles by class -------------------------------------------------------------------

void TvxTextField::applyStyle(const QString& className, const QTextCharFormat& style)
{
    if (!_textFlow)
        return;
    QTextCursor cursor(_textFlow.get());
    for (const TvxTextFieldHtmlImporter::Element& e : std::as_const(_elements)) {
        if (e.styleName.compare(className, Qt::CaseInsensitive) != 0)
            continue;
        cursor.setPosition(e.start);
        cursor.setPosition(e.start + e.length, QTextCursor::KeepAnchor);
        // Merging sets only the properties the style names, so underline, weight and colour from
        // separate calls add up. It changes no characters, so the stored positions stay valid.
        cursor.mergeCharFormat(style);
    }
}

void TvxTextField::updateStyle(const QString& className, const QTextCharFormat& style)
{
    applyStyle(className, style);
    // A style such as bold can wrap the lines anew and change the height, so the offset is clamped
    // again.
    scrollTo(_scroll);
    update();
}

void TvxTextField::mark(const QString& className, QRgb color)
{
    QTextCharFormat weight;
    weight.setFontWeight(QFont::Bold);
    updateStyle(className, weight);
    QTextCharFormat colour;
    // The colour constants carry no alpha, and QColor built from a QRgb ignores alpha and is
    // opaque; fromRgba would make these marks invisible.
    colour.setForeground(QColor(color));
    updateStyle(className, colour);
}

void TvxTextField::setCorrect(const QString& className)
{
    mark(className, CORRECT_COLOR);
}

void TvxTextField::setIncorrect(const QString& className)
{
    mark(className, INCORRECT_COLOR);
}

void TvxTextField::setUnanswered(const QString& className)
{
    mark(className, UNANSWERED_COLOR);
}

// --- display ---------------------------------------------------------------------------

qreal TvxTextField::contentHeight() const
{
    return _textFlow ? _textFlow->size().height() : 0;
}

void TvxTextField::scrollTo(qreal position)
{
    // For a text of 900 in a field of 300 the end is 600: 700 becomes 600 and -20 becomes 0. A
    // text shorter than the field always stays at 0.
    const qreal end = std::max<qreal>(0, contentHeight() - height());
    const qreal clamped = std::clamp<qreal>(position, 0, end);
    // No repaint without movement, so a caller that changed the look of the text has to call
    // update itself.
    if (clamped == _scroll)
        return;
    _scroll = clamped;
    update();
}

void TvxTextField::scrollIntoView(qreal top, qreal bottom)
{
    qreal position = _scroll;
    // The bottom is fitted first and the top last, so the top wins. In a field of 300 at offset 0,
    // the band 350 to 400 gives 100; the band 350 to 800 gives 500 here and is then pulled back to
    // 350.
    if (bottom > position + height())
        position = bottom - height();
    if (top < position)
        position = top;
    scrollTo(position);
}

QRectF TvxTextField::elementBand(const QString& className) const
{
    if (!_textFlow)
        return {};
    for (const TvxTextFieldHtmlImporter::Element& e : _elements) {
        if (e.styleName.compare(className, Qt::CaseInsensitive) != 0)
            continue;
        QAbstractTextDocumentLayout* layout = _textFlow->documentLayout();
        const QRectF first = layout->blockBoundingRect(_textFlow->findBlock(e.start));
        // The last character is at start + length - 1; start + length could already be in the next
        // paragraph. The max keeps an empty element at its own start.
        const QRectF last = layout->blockBoundingRect(_textFlow->findBlock(std::max(e.start, e.start + e.length - 1)));
        return first.united(last);
    }
    return {};
}

void TvxTextField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ErrorBoundary::run(QStringLiteral("TvxTextField:resizeEvent"), [this] {
        // From the first resize event the field has a width to lay out at, and setText builds
        // instead of only storing. Each later one rebuilds too, since the lines wrap at the width.
        _partsCreated = true;
        setText(_htmlText);
    });
}

void TvxTextField::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Has to come before the early return: the widget is declared opaque, so even a field without
    // a document must paint its area.
    painter.fillRect(rect(), Qt::white);
    if (!_textFlow)
        return;
    painter.translate(0, -_scroll);
    QAbstractTextDocumentLayout::PaintContext context;
    // The painter now works in content coordinates, so the exposed area must be moved to match: at
    // offset 200, rows 0 to 300 of the field are rows 200 to 500 of the text.
    context.clip = QRectF(event->rect()).translated(0, _scroll);
    context.palette = palette();
    // The background is fixed white, so the default text colour is fixed too and not left to the
    // desktop's palette. Colours set on the characters still win.
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    _textFlow->documentLayout()->draw(&painter, context);
}

// --- hit tests -------------------------------------------------------------------------

int TvxTextField::compareVerticalCoordinateToLine(qreal contentY, qreal top, qreal bottom)
{
    // Gives -1 above the line, 0 on it with both edges included, and 1 below it.
    if (contentY < top)
        return -1;
    return contentY <= bottom ? 0 : 1;
}

int TvxTextField::findLineByVerticalCoordinate(qreal contentY) const
{
    int found = -1;
    forEachLine(*_textFlow, [&](const LineRef& ref, int index) {
        // Takes the first line whose bottom is not above the height. With lines at 10 to 40 and 50
        // to 80, 45 gives the second and 5 gives the first; 90 gives -1. The caller must make sure
        // there is a document.
        if (compareVerticalCoordinateToLine(contentY, ref.top, ref.bottom) <= 0)
            found = index;
        return found >= 0;
    });
    return found;
}

int TvxTextField::getLineIndexAtPoint(qreal x, qreal y) const
{
    // Only y is checked here; x takes part in the warning alone and is tested against the text by
    // getCharIndexAtPoint.
    if (y < 0 || y >= height()) {
        Log::it().warning(QStringLiteral("TvxTextField:getLineIndexAtPoint"),
                          QStringLiteral("Coordinates (") + number(x) + u',' + number(y)
                              + QStringLiteral(") outside vertical bounds: ") + number(_scroll) + u'-'
                              + number(_scroll + height()));
        return -1;
    }
    return _textFlow ? findLineByVerticalCoordinate(_scroll + y) : -1;
}

int TvxTextField::getCharIndexAtPoint(qreal x, qreal y) const
{
    const int index = getLineIndexAtPoint(x, y);
    if (index < 0)
        return -1;
    // An index of 0 or more means there is a document, since getLineIndexAtPoint answers -1
    // without one.
    const std::optional<LineRef> ref = lineAt(*_textFlow, index);
    if (!ref) {
        Log::it().warning(QStringLiteral("TvxTextField:getCharIndexAtPoint"),
                          QStringLiteral("Null text line encountered at line: ") + QString::number(index)
                              + QStringLiteral(", (x,y)=(") + number(x) + u',' + number(y) + u')');
        return -1;
    }
    // The natural rectangle covers just the text, not the full line width, so a point in the empty
    // space beside a short line hits nothing. Nothing scrolls sideways, so the field's x is also
    // the content's x.
    const QRectF bounds = ref->line.naturalTextRect().translated(ref->origin);
    if (x < bounds.left() || x > bounds.right())
        return -1;
    const QTextLine& line = ref->line;
    // An empty paragraph has a line without characters. The clamp below would then get an upper
    // limit under its lower one, which std::clamp does not allow.
    if (line.textLength() == 0)
        return -1;
    // Qt finds the character by x alone, on the line itself: the probe's height is the line's.
    const int position = std::clamp(line.xToCursor(x - ref->origin.x(), QTextLine::CursorOnCharacter), line.textStart(),
                                    line.textStart() + line.textLength() - 1);
    // Positions in a line count from the start of its block; adding the block's position gives the
    // document position that the elements use.
    return ref->block.position() + position;
}

// --- drag scrolling --------------------------------------------------------------------

void TvxTextField::mouseDownHandler(const QPointF& globalPosition)
{
    // Kept before the drag check, so a repeated press still updates the point that tapHandler
    // uses.
    _lastPointer = globalPosition;
    if (_dragging)
        return;
    _dragging = true;
    // Remembers whether the drag began on the field; one forwarded from outside starts beyond its
    // edge and must not end for that reason.
    _leaveEndsDrag = QRectF(rect()).contains(mapFromGlobal(globalPosition));
    _touchPosition = globalPosition.y();
}

void TvxTextField::mouseMoveHandler(const QPointF& globalPosition)
{
    if (!_dragging)
        return;
    // Leaving the field ends a drag begun on it, as a release would.
    if (_leaveEndsDrag && !QRectF(rect()).contains(mapFromGlobal(globalPosition))) {
        // The drag does not resume when the pointer comes back; it takes a new press.
        _dragging = false;
        return;
    }
    // The text moves with the finger.
    const qreal step = globalPosition.y() - _touchPosition;
    // Each step counts from the previous move: a finger going from 500 to 480 gives -20 and
    // scrolls 20 further down. Updating this even when the scroll is clamped at an end lets the
    // text follow at once when the finger turns back.
    _touchPosition = globalPosition.y();
    scrollTo(_scroll - step);
}

void TvxTextField::mouseUpHandler(const QPointF& globalPosition)
{
    _lastPointer = globalPosition;
    _dragging = false;
}

void TvxTextField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mouseDownHandler(event->globalPosition());
}

void TvxTextField::mouseMoveEvent(QMouseEvent* event)
{
    // No button is checked, since moves count only while a press has set _dragging.
    mouseMoveHandler(event->globalPosition());
}

void TvxTextField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mouseUpHandler(event->globalPosition());
}

// --- acronyms ----------------------------------------------------------------------------

// Marks once in the field's life, with the acronyms set by then.
QString TvxTextField::processAcros(const QString& text)
{
    if (_acrosChecked)
        return text;
    // Set even when there are no acronyms, so a map given after the first built text marks
    // nothing.
    _acrosChecked = true;
    if (!_acros)
        return text;
    return markAcronyms(text, *_acros);
}

// A joiner ("-", "/", "&amp;", "'") that ties an occurrence to a longer acronym ends the scan
// for that key: the longer one is marked by its own key. Matches inside a tag are passed over.
QString TvxTextField::markAcronyms(const QString& text, const Acronyms& acros)
{
    const QMap<QString, QStringList>& map = acros.definitions;
    QString current = text;
    // Each key works on the result of the keys before it, so the spans already placed are part of
    // the text it searches; insideTag keeps it out of their attributes.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString& key = it.key();
        const QString form = htmlForm(key);
        // An empty form would match at every word boundary.
        if (form.isEmpty() || !current.contains(form))
            continue;
        // Case counts, and a plural or possessive ending is taken along: "UAV" also matches "UAVs"
        // and "UAV's", but not "UAVX".
        const QRegularExpression pattern(QStringLiteral("\\b") + QRegularExpression::escape(form)
                                         + QStringLiteral("'?s?\\b"));
        QString pieces;
        QString remainder = current;
        std::optional<int> acroId;
        bool failed = false;
        // Where to search in remainder. It moves past matches inside tags and goes back to 0 when
        // remainder is cut.
        qsizetype from = 0;
        while (true) {
            const QRegularExpressionMatch m = pattern.match(remainder, from);
            if (!m.hasMatch())
                break;
            const qsizetype start = m.capturedStart();
            const qsizetype end = m.capturedEnd();
            if (insideTag(remainder, start)) {
                from = end;
                continue;
            }
            const QString match = m.captured();
            const QString prefix = start > 0 ? getPrefixJoiner(remainder, start) : QString();
            const QString suffix = getSuffixJoiner(remainder, end);
            const qsizetype prefixStart = start - prefix.size();
            // Tries the match with both joiners, then with each alone. For the key "AB" in
            // "AB/CD", "AB/" is part of the key "AB/CD", so the scan stops; marks already placed
            // for this key stay.
            if ((!prefix.isEmpty() && !suffix.isEmpty()
                 && findLargerAcroMatch(map, remainder, prefixStart, prefix + match + suffix))
                || (!prefix.isEmpty() && findLargerAcroMatch(map, remainder, prefixStart, prefix + match))
                || (!suffix.isEmpty() && findLargerAcroMatch(map, remainder, start, match + suffix)))
                break;
            // The record is looked up at the first occurrence to be marked and at most once for
            // each key, so a key found only inside tags needs no record.
            if (!acroId) {
                try {
                    // Thrown into the handler below, so a missing look-up function is logged and
                    // skipped just like a missing record.
                    if (!acros.idOf)
                        throw std::runtime_error("no look-up of records");
                    acroId = acros.idOf(key);
                } catch (const std::exception& error) {
                    const auto* appError = dynamic_cast<const AppError*>(&error);
                    Log::it().warning(QStringLiteral("TvxTextField:processAcros"),
                                      QStringLiteral("Acronym '") + key + QStringLiteral("' left unmarked: ")
                                          + (appError ? appError->message() : QString::fromUtf8(error.what())));
                    failed = true;
                    break;
                }
            }
            pieces.append(QStringView(remainder).left(start));
            if (opensItem(remainder, start))
                pieces.append(QStringLiteral("<span> </span>"));
            // The letter before the number is taken off again by isPositionInElement: record 12 is
            // written as 'a12'. Both places must keep the same form.
            pieces.append(QStringLiteral("<span class='acro' id='a") + QString::number(*acroId) + QStringLiteral("'>")
                          + match + QStringLiteral("</span>"));
            // The marked text leaves the search, so this key cannot wrap the same occurrence
            // twice.
            remainder = remainder.mid(end);
            from = 0;
        }
        // After a failed look-up the text stays as it was before this key, and the next key goes
        // on from there.
        if (!failed)
            current = pieces + remainder;
    }
    return current;
}

// Whether the joined string, placed at the position, is part of a longer acronym of the map
// that the text holds there.
bool TvxTextField::findLargerAcroMatch(const QMap<QString, QStringList>& acros, const QString& text, qsizetype position,
                                       const QString& joined)
{
    for (auto it = acros.cbegin(); it != acros.cend(); ++it) {
        const QString form = htmlForm(it.key());
        // A form shorter than the joined string cannot hold it. This also rules out the key
        // itself, since a joiner has been added to its match.
        if (form.size() < joined.size())
            continue;
        const qsizetype inside = form.indexOf(joined);
        if (inside < 0)
            continue;
        // Lines the longer form up with the text. In "X AB/CD" the joined "/CD" is at 4 and at 2
        // within "AB/CD", so the form would have to begin at 2.
        const qsizetype begin = position - inside;
        if (begin < 0 || begin + form.size() > text.size())
            continue;
        if (QStringView(text).mid(begin, form.size()) == form)
            return true;
    }
    return false;
}

QString TvxTextField::getPrefixJoiner(const QString& text, qsizetype position)
{
    if (position <= 0 || position >= text.size())
        return QString();
    for (const QString& j : JOINERS)
        if (position >= j.size() && QStringView(text).mid(position - j.size(), j.size()) == j)
            return j;
    return QString();
}

QString TvxTextField::getSuffixJoiner(const QString& text, qsizetype position)
{
    // Here the joiner must begin at the position itself, which is the end of the match.
    for (const QString& j : JOINERS)
        if (position >= 0 && position + j.size() <= text.size() && QStringView(text).mid(position, j.size()) == j)
            return j;
    return QString();
}

QString TvxTextField::isPositionInElement(int index, const QString& className) const
{
    for (const TvxTextFieldHtmlImporter::Element& e : _elements) {
        if (e.styleName.compare(className, Qt::CaseInsensitive) != 0 || !e.contains(index))
            continue;
        QString id = e.id;
        // Undoes the id form of markAcronyms: "a12" gives 12. An id that is still no number gives
        // an empty name, without a look at later elements.
        if (const qsizetype a = id.indexOf(u'a'); a >= 0)
            id.remove(a, 1);
        bool ok = false;
        const int acroId = id.toInt(&ok);
        if (!ok)
            return QString();
        try {
            if (!_acros || !_acros->nameOf)
                throw std::runtime_error("no look-up of records");
            // May throw for an unknown id; the handler turns that into an empty name, so a tap
            // never passes a standard exception on from here.
            return _acros->nameOf(acroId);
        } catch (const std::exception& error) {
            Log::it().warning(QStringLiteral("TvxTextField:isPositionInElement"),
                              QStringLiteral("No acronym for the element '") + e.id + QStringLiteral("': ")
                                  + QString::fromUtf8(error.what()));
            return QString();
        }
    }
    return QString();
}

std::optional<QString> TvxTextField::findAcro(qreal x, qreal y) const
{
    const int index = getCharIndexAtPoint(x, y);
    if (index == -1)
        return std::nullopt;
    QString name = isPositionInElement(index, ACRO_CLASS);
    // An empty name counts as no hit, so tapHandler goes on to its next probe.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

void TvxTextField::tapHandler()
{
    if (!_acros || !_lastPointer)
        return;
    const QPointF p = mapFromGlobal(*_lastPointer);
    // The point itself comes first, then below, above, right and left; the first acronym found
    // wins. Near the top or bottom edge a probe can fall outside the field, which finds nothing
    // and logs a warning: a tap at y 4 probes y -6.
    const QPointF probes[] = {p, p + QPointF(0, PROBE_DISTANCE), p - QPointF(0, PROBE_DISTANCE),
                              p + QPointF(PROBE_DISTANCE, 0), p - QPointF(PROBE_DISTANCE, 0)};
    for (const QPointF& probe : probes) {
        if (const std::optional<QString> name = findAcro(probe.x(), probe.y())) {
            showAcro(*name);
            return;
        }
    }
}

void TvxTextField::showAcro(const QString& name)
{
    // Needs _acros to be set, which tapHandler has checked.
    const QMap<QString, QStringList>& map = _acros->definitions;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The name comes from the record and the key from the map, so the two may differ in case;
        // the first key that fits is used.
        if (it.key().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // An acronym without definitions opens no message.
        if (it->isEmpty())
            return;
        QString message;
        for (const QString& definition : *it)
            message += definition.trimmed() + QStringLiteral("\n\n");
        Tell::it().acro(it.key(), message);
        return;
    }
}
