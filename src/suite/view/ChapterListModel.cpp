/*
 * Holds the chapter rows and answers item views by role. Changes to the row list are bracketed by
 * begin and end calls, so that attached views follow them; an index outside the rows yields an
 * empty value.
 */
#include "ChapterListModel.h"

int ChapterListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant ChapterListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= _rows.size())
        return {};
    const Row& row = _rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    case IdRole:
        return row.id;
    case CnumRole:
        return row.cnum;
    case SelectedRole:
        return row.selected;
    default:
        return {};
    }
}

void ChapterListModel::clear()
{
    beginResetModel();
    _rows.clear();
    endResetModel();
}

void ChapterListModel::append(const Row& row)
{
    const int at = int(_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    _rows.append(row);
    endInsertRows();
}

void ChapterListModel::flip(int index)
{
    if (index < 0 || index >= _rows.size())
        return;
    _rows[index].selected = !_rows[index].selected;
    const QModelIndex changed = this->index(index);
    // Only SelectedRole is named as changed, so a view may keep what it derived from the title.
    emit dataChanged(changed, changed, {SelectedRole});
}
