#pragma once
// Helpers of the rich text field's tests: a content.db holding only acronyms, fields laid out
// in a window of their own, and the positions of characters on screen.
#include "Alert.h"  // Tell.h needs it complete
#include "ContentFixture.h"
#include "Tell.h"
#include "suite/model/content/ContentDB.h"
#include "suite/view/GuideAcronyms.h"
#include "view/TvxTextField.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

namespace TextFieldFixture {

// Records of the acronym table: id, name, stored definition (";" separates the meanings).
struct Acronym {
    int id;
    const char* name;
    const char* definition;
};

inline const QList<Acronym>& acronyms()
{
    static const QList<Acronym> list = {
        {1, "DOV", "Department of Values ; second meaning"},
        {2, "NCO", "Noncommissioned officer"},
        {3, "AB", "Alpha Bravo"},
        {4, "AB-CD", "Alpha Bravo Charlie Delta"},
        {5, "R&D", "Research and development"},
        {6, "A.B", "Dotted"},
        {7, "CD", "Charlie Delta"},
        {8, "EMPTY", ""},
    };
    return list;
}

// Writes a content.db with the acronyms above and opens it.
inline void openAcronyms()
{
    QStringList values;
    for (const Acronym& a : acronyms())
        values << QStringLiteral("(%1, '%2', '%3')")
                      .arg(a.id)
                      .arg(QString::fromUtf8(a.name), QString::fromUtf8(a.definition));
    ContentFixture::install({QStringLiteral("INSERT INTO registration VALUES ('SKU', 'DOV'), ('App', 'android_MC')"),
                             QStringLiteral("INSERT INTO acros VALUES ") + values.join(QStringLiteral(", "))});
    ContentDB::it().open(QStringLiteral("DOV"), QStringLiteral("android_MC"));
}

// The definitions a page would give: each name with its definitions cut at ";". A name that
// has no record gets one made-up definition.
inline QMap<QString, QStringList> definitionsOf(const QStringList& names)
{
    QMap<QString, QStringList> map;
    for (const QString& name : names) {
        QStringList definitions{QStringLiteral("no record")};
        for (const Acronym& a : acronyms())
            if (name == QString::fromUtf8(a.name))
                definitions = QString::fromUtf8(a.definition).split(QLatin1Char(';'));
        map.insert(name, definitions);
    }
    return map;
}

// The acronyms a page would give, their records read from the content.db of openAcronyms().
inline TvxTextField::Acronyms pageAcros(const QStringList& names)
{
    return GuideAcronyms::of(definitionsOf(names));
}

// The same, the records looked up in the list above: no database.
inline TvxTextField::Acronyms tableAcros(const QStringList& names)
{
    auto idOf = [](const QString& name) {
        for (const Acronym& a : acronyms())
            if (name == QString::fromUtf8(a.name))
                return a.id;
        throw std::runtime_error("no record named " + name.toStdString());
    };
    auto nameOf = [](int id) {
        for (const Acronym& a : acronyms())
            if (id == a.id)
                return QString::fromUtf8(a.name);
        throw std::runtime_error("no record " + std::to_string(id));
    };
    return {definitionsOf(names), idOf, nameOf};
}

// A field filling a window of the given size, shown (so laid out) unless told otherwise.
struct ShownField {
    explicit ShownField(QSize size = QSize(480, 800), bool show = true)
    {
        window.setGeometry(QRect(QPoint(40, 40), size));
        field = new TvxTextField(&window);
        field->setGeometry(window.rect());
        Tell::it().setMainApp(&window);
        if (show) {
            window.show();
            QApplication::processEvents();
        }
    }
    QWidget window;
    TvxTextField* field;
};

// The block and line of a document position, and where the character lies in the field
// (no scroll).
struct CharPlace {
    QTextBlock block;
    QTextLine line;
    QPointF origin;   // the block's layout in field coordinates
    QRectF lineRect;  // field coordinates
    qreal x;          // the character's middle
};

inline CharPlace placeOf(const TvxTextField& field, int position)
{
    const QTextDocument* doc = field.document();
    const QTextBlock block = doc->findBlock(position);
    const QPointF origin = doc->documentLayout()->blockBoundingRect(block).topLeft();
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    const qreal left = line.cursorToX(position - block.position());
    const qreal right = line.cursorToX(position - block.position() + 1);
    return {block, line, origin, line.rect().translated(origin), origin.x() + (left + right) / 2};
}

}  // namespace TextFieldFixture
