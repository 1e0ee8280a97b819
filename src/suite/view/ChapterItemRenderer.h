#pragma once
#include <QColor>
#include <QStyledItemDelegate>

// Draws one row of a chapter list: the check mark (its space kept while hidden), the chapter
// number with a full stop in a column as wide as "XX.", and the title wrapped at word
// boundaries. Rows alternate two greys by index; a pressed or selected row looks like the
// others, only the check mark shows a ticked chapter.
class ChapterItemRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int HORIZ_GAP = 10;
    static constexpr int CHECKMARK_SIZE = 32;
    static constexpr int MARGIN_LEFT = 12;
    static constexpr int MARGIN_RIGHT = 12;
    static constexpr int MARGIN_TOP = 12;
    static constexpr int MARGIN_BOTTOM = 12;
    static constexpr QRgb EVEN_FILL = 0xF0F0F0;
    static constexpr QRgb ODD_FILL = 0xE0E0E0;
    static constexpr QRgb CHECKMARK_COLOR = 0x1E7A2C;
    static const QString& numberReference();

    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the parts of a row of that width go, its content inside the margins.
    struct Parts {
        QRect checkmark;
        QRect number;
        QRect title;
    };
    static Parts layout(const QFont& font, int rowWidth, int rowHeight, const QString& title);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static int rowWidthOf(const QStyleOptionViewItem& option);
};
