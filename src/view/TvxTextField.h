#pragma once
#include "view/TvxTextFieldHtmlImporter.h"

#include <QColor>
#include <QMap>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QTextCharFormat;
class QTextDocument;

// The read-only, scrolling rich text of study pages, cards, instructions and help. A screen
// gives it HTML; the field cleans it, marks the acronyms of its first text, imports it and
// lays it out at its own width, and rebuilds all of that at every change of size, text or
// format (never at a paint), starting again at the top. Styles by class (the answer marks)
// last until the next rebuild; rebuilt() tells when to set them again.
//
// The field paints its text itself with a scroll offset and drags it with the finger.
// Outer screens that take the pointer forward their presses, moves and releases to the
// matching handlers; a copy of an event the field saw itself moves nothing, since the drag
// follows the global position.
class TvxTextField : public QWidget {
    Q_OBJECT
public:
    // The answer marks: colours of a correct, a wrong and the right answer left unanswered.
    static constexpr QRgb CORRECT_COLOR = 0x0000FF;
    static constexpr QRgb INCORRECT_COLOR = 0xFF0000;
    static constexpr QRgb UNANSWERED_COLOR = 0x009900;
    static const QString ERROR_TEXT;

    // A screen's format for the field. The family is kept as asked for ("Georgia" included)
    // and fontconfig picks the face; sizes are pixels of the 240-dpi design. A size of 0
    // keeps the field's own size. Margins are none unless given.
    struct Format {
        QString fontFamily;
        qreal fontSize = 0;
        QMarginsF margins;
    };

    explicit TvxTextField(QWidget* parent = nullptr);
    ~TvxTextField() override;

    // The stored text; once marked, with its acronym spans.
    const QString& htmlText() const { return _htmlText; }
    // Stores the text and rebuilds from it. Before the field is first laid out the text is
    // only stored, and shown then. The first non-empty text the field builds is marked with
    // the acronyms of the map set at that moment; no later text of this field is.
    void setHtmlText(const QString& html);
    // Screens give the format before the text; rebuilds at once.
    void setTextFormat(const Format& format);
    const std::optional<Format>& textFormat() const { return _textLayoutFormat; }
    // The size used without a format (32). Applied to the current text at once, no rebuild.
    void setFontSize(qreal size);
    qreal fontSize() const { return _fontSize; }
    // The acronyms a field marks and explains, from the screen that shows it: each name with
    // its definitions (what a tap on it shows), the id of a name's record (the id its marks
    // carry) and the name of the record an id stands for. A look-up throws when there is no
    // such record; the field logs that and goes on.
    struct Acronyms {
        QMap<QString, QStringList> definitions;
        std::function<int(const QString& name)> idOf;
        std::function<QString(int id)> nameOf;
    };
    // Given before the text. Neither rebuilds nor marks again.
    void setAcros(Acronyms acros);
    // The text with each occurrence of each acronym wrapped in a span of class "acro" whose id
    // names its record, as the field marks its first text.
    static QString markAcronyms(const QString& text, const Acronyms& acros);

    // Merges the style into every element whose class is className (any case) and redraws.
    void updateStyle(const QString& className, const QTextCharFormat& style);
    void setCorrect(const QString& className);
    void setIncorrect(const QString& className);
    void setUnanswered(const QString& className);

    // Height of the laid-out text with its margins; 0 before the first rebuild.
    qreal contentHeight() const;
    qreal scrollPosition() const { return _scroll; }
    // Scrolls as little as brings the band from top to bottom (content coordinates) into view;
    // its top where the band is taller than the field.
    void scrollIntoView(qreal top, qreal bottom);
    // The band (content coordinates) of the paragraphs that hold the first element of class
    // className (any case); empty when the text has none.
    QRectF elementBand(const QString& className) const;

    // Field coordinates. The index of the line at height y counting every line from the
    // first (a height between two lines gives the lower one), or -1; a y outside the
    // field logs a warning.
    int getLineIndexAtPoint(qreal x, qreal y) const;
    // The document position of the character at the point, or -1.
    int getCharIndexAtPoint(qreal x, qreal y) const;
    // The name of the acronym whose element of class className holds the position, or "".
    QString isPositionInElement(int index, const QString& className) const;
    // Shows the definitions of the acronym under, or within 10 pixels of, the last press
    // or release the field received (its own or forwarded). Nothing without a map.
    void tapHandler();

    // Drag scrolling, on global positions. A drag that starts on the field ends where the
    // pointer leaves it; one forwarded from elsewhere on the screen runs until the release.
    void mouseDownHandler(const QPointF& globalPosition);
    void mouseMoveHandler(const QPointF& globalPosition);
    void mouseUpHandler(const QPointF& globalPosition);

    // The current text; replaced at every rebuild, none before the first.
    const QTextDocument* document() const { return _textFlow.get(); }
    // The elements with a class or an id of the current text.
    const QList<TvxTextFieldHtmlImporter::Element>& elements() const { return _elements; }

    // The text as it goes to the import: bullets taken out, each line break with the blanks
    // after it and each run of white space one blank, superscript and subscript tags as spans
    // of class "sup" and "sub".
    static QString cleanHtml(const QString& html);

signals:
    // After every rebuild (new text, format or size), before the field is drawn again.
    void rebuilt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setText(const QString& html);
    bool importFromHtml(QTextDocument& doc, const QString& html);
    void applyStyle(const QString& className, const QTextCharFormat& style);
    void mark(const QString& className, QRgb color);
    void scrollTo(qreal position);
    int findLineByVerticalCoordinate(qreal contentY) const;
    static int compareVerticalCoordinateToLine(qreal contentY, qreal top, qreal bottom);

    QString processAcros(const QString& text);
    static bool findLargerAcroMatch(const QMap<QString, QStringList>& acros, const QString& text, qsizetype position,
                                    const QString& joined);
    static QString getPrefixJoiner(const QString& text, qsizetype position);
    static QString getSuffixJoiner(const QString& text, qsizetype position);
    std::optional<QString> findAcro(qreal x, qreal y) const;
    void showAcro(const QString& name);

    QString _htmlText;
    bool _partsCreated = false;
    std::unique_ptr<QTextDocument> _textFlow;
    QList<TvxTextFieldHtmlImporter::Element> _elements;
    std::optional<Format> _textLayoutFormat;
    qreal _fontSize = 32;
    std::optional<Acronyms> _acros;
    bool _acrosChecked = false;
    qreal _scroll = 0;
    bool _dragging = false;
    bool _leaveEndsDrag = false;
    qreal _touchPosition = 0;
    std::optional<QPointF> _lastPointer;  // global
};
