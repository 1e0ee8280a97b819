/*
 * Fills and styles a single-choice list and reports choices through userChanged. The constructor
 * relays currentRowChanged, while setEntries and setSelectedIndex block the list's signals, so
 * their row changes never reach that relay. Font, height and alignment are stored on each item,
 * which is why restyle runs again after new entries or a changed setting.
 */
#include "SpinnerList.h"

#include <QSignalBlocker>

SpinnerList::SpinnerList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    // Every change of the current row that code did not make is the person's.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no entry is current, so there is no choice to report.
        if (row >= 0)
            emit userChanged(row);
    });
}

void SpinnerList::setEntries(const QStringList& entries)
{
    // Silences this list until the method returns; clear() and setCurrentRow() could otherwise
    // emit.
    const QSignalBlocker quiet(this);
    clear();
    addItems(entries);
    setCurrentRow(-1);
    restyle();
}

QStringList SpinnerList::entries() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

QString SpinnerList::selectedEntry() const
{
    const QListWidgetItem* chosen = currentItem();
    return chosen ? chosen->text() : QString();
}

void SpinnerList::setSelectedIndex(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentRow(index);
    // With -1 or a row outside the list there is no current item and nothing to scroll to.
    if (QListWidgetItem* chosen = currentItem())
        scrollToItem(chosen);
}

void SpinnerList::setEntriesInTheirFamily(bool on)
{
    _ownFamily = on;
    restyle();
}

void SpinnerList::setEntryMetrics(int pixelSize, int rowHeight)
{
    if (pixelSize == _pixelSize && rowHeight == _rowHeight)
        return;
    _pixelSize = pixelSize;
    _rowHeight = rowHeight;
    restyle();
}

void SpinnerList::restyle()
{
    QFont base = font();
    base.setPixelSize(_pixelSize);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        QFont f = base;
        if (_ownFamily)
            f.setFamily(entry->text());
        entry->setFont(f);
        entry->setSizeHint(QSize(0, _rowHeight));
        entry->setTextAlignment(Qt::AlignCenter);
    }
}
