#pragma once
#include <QListWidget>
#include <QStringList>

// A list of entries with one of them chosen, as the setup screen offers fonts and sizes.
// userChanged follows only a choice the person makes; a choice made from code is silent.
class SpinnerList : public QListWidget {
    Q_OBJECT
public:
    explicit SpinnerList(QWidget* parent = nullptr);

    void setEntries(const QStringList& entries);
    QStringList entries() const;
    // -1 while none is chosen.
    int selectedIndex() const { return currentRow(); }
    QString selectedEntry() const;
    // Chooses from code: no userChanged follows.
    void setSelectedIndex(int index);
    // Each entry in a font of its own family (a list of font names shows them as they look).
    void setEntriesInTheirFamily(bool on);
    // The entries' text size and the height of each entry.
    void setEntryMetrics(int pixelSize, int rowHeight);

signals:
    void userChanged(int index);

private:
    void restyle();

    bool _ownFamily = false;
    int _pixelSize = 26;
    int _rowHeight = 46;
};
