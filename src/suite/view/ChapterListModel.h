#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QString>

// The rows of a chapter list, one per chapter, in the study model's order. The study model
// holds the selection; `selected` only mirrors it for the check marks.
class ChapterListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Row {
        int id = 0;
        QString cnum;
        QString title;
        bool selected = false;
    };
    enum Role { IdRole = Qt::UserRole + 1, CnumRole, SelectedRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The title under Qt::DisplayRole, the rest under their own roles.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QList<Row>& rows() const { return _rows; }
    void clear();
    void append(const Row& row);
    // Flips the row's mark and has its row drawn again.
    void flip(int index);

private:
    QList<Row> _rows;
};
