#pragma once
#include <QHash>
#include <QList>
#include <QString>

class QFont;
class QTextDocument;

// The rich text field's import: Qt's HTML import with numbered lists lettered A, B, C and a
// hanging indent that follows the list font. Qt keeps no class names, so the import also
// tells where each element with a class or an id lies in the text; the field styles by
// class on that table. Qt has no registry of import formats: the field calls import().
class TvxTextFieldHtmlImporter {
public:
    static const QString TVX_HTML_FORMAT;

    // An element of the imported text that has a class or an id, in the order the elements
    // open in the HTML. Its text runs from start (a document position) for length positions.
    struct Element {
        QString styleName;  // the class attribute as written
        QString id;
        int start = 0;
        int length = 0;

        bool contains(int position) const { return position >= start && position < start + length; }
    };

    // The list font, shared by every field of the process: the cards set it to the user's
    // font right before they give a field its text, and every later import of any field
    // uses what was set last.
    static qreal fontSize();
    static void setFontSize(qreal size);
    static QString fontName();
    static void setFontName(const QString& name);

    // The start indent of a lettered list for the list font: its size plus the adjustment of
    // its family, -24 for a family the app gave none.
    static qreal listIndent();
    // The adjustments by family, from the app. Gives those it replaced.
    static QHash<QString, qreal> setIndentAdjustments(QHash<QString, qreal> byFamily);

    // Imports html into doc, whose default font must be set already, showing what a browser
    // would: a closing tag that closes nothing is ignored, a "<" that opens no tag is text and
    // an element left open is no fault. False, with doc to be imported again, only when the
    // text cannot be shown: it holds a replacement character or a lone surrogate (its bytes
    // were not UTF-8), or it is not blank and its import holds no character.
    // A <br/> that ends a block ends its line only, as in a browser.
    static bool import(QTextDocument& doc, const QString& html, QList<Element>* elements);

private:
    static void letterLists(QTextDocument& doc);
};
