#pragma once
#include <QList>
#include <QStringList>
#include <QWidget>

class ButtonBarSkin;
class QButtonGroup;
class SkinnedButton;

// A segmented button bar: one checkable segment per label, side by side, exactly one selected
// once a selection is made. The first, middle and last segments wear the bar skin's buttons.
class SkinnedButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit SkinnedButtonBar(QWidget* parent = nullptr);
    SkinnedButtonBar(const ButtonBarSkin* skin, const QStringList& labels, QWidget* parent = nullptr);

    const ButtonBarSkin* skin() const { return _skin; }
    // The segments are made anew, none selected.
    void setLabels(const QStringList& labels);
    QStringList labels() const;
    int count() const { return _segments.size(); }
    SkinnedButton* segment(int index) const { return _segments.value(index); }

    // -1 while none is selected.
    int selectedIndex() const;
    // Selects from code (for example a stored setting): no selectionChanged follows.
    // An index out of range clears the selection.
    void setSelectedIndex(int index);

signals:
    // The user picked another segment.
    void selectionChanged(int index);

private:
    void onClicked(int index);

    const ButtonBarSkin* _skin;
    QButtonGroup* _group;
    QList<SkinnedButton*> _segments;
    int _lastSelected = -1;
};
