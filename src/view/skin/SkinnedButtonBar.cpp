/*
 * Builds a row of checkable buttons in an exclusive group and reports a tap only when it changes
 * the selection. Group ids equal segment indexes, so the checked id is the selected index. Taps
 * arrive through the group's click signal, which selecting from code does not raise; both paths
 * record the index in _lastSelected for the next tap to be compared with.
 */
#include "SkinnedButtonBar.h"

#include "view/skin/ButtonSkin.h"
#include "view/skin/SkinnedButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>

SkinnedButtonBar::SkinnedButtonBar(QWidget* parent) : SkinnedButtonBar(BlueButtonBarSkin::instance(), {}, parent) {}

SkinnedButtonBar::SkinnedButtonBar(const ButtonBarSkin* skin, const QStringList& labels, QWidget* parent)
    : QWidget(parent), _skin(skin), _group(new QButtonGroup(this))
{
    _group->setExclusive(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    connect(_group, &QButtonGroup::idClicked, this, &SkinnedButtonBar::onClicked);
    setLabels(labels);
}

void SkinnedButtonBar::setLabels(const QStringList& labels)
{
    // Deleting a button also takes it out of the group and the layout, so ids can restart at 0.
    qDeleteAll(_segments);
    _segments.clear();
    _lastSelected = -1;
    for (int i = 0; i < labels.size(); ++i) {
        SkinnedButton* b = SkinnedButton::checkable(_skin->segment(i, labels.size()), labels[i], this);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        _group->addButton(b, i);
        layout()->addWidget(b);
        _segments.append(b);
    }
}

QStringList SkinnedButtonBar::labels() const
{
    QStringList out;
    for (const SkinnedButton* b : _segments)
        out.append(b->text());
    return out;
}

int SkinnedButtonBar::selectedIndex() const
{
    return _group->checkedId();
}

void SkinnedButtonBar::setSelectedIndex(int index)
{
    if (index >= 0 && index < _segments.size()) {
        _segments[index]->setChecked(true);
    } else if (QAbstractButton* checked = _group->checkedButton()) {
        // An exclusive group never lets its checked button go by itself.
        _group->setExclusive(false);
        checked->setChecked(false);
        _group->setExclusive(true);
    }
    // Read back from the group, not copied from the argument: index 5 with three segments gives
    // -1, so the next tap on any segment is reported.
    _lastSelected = selectedIndex();
}

void SkinnedButtonBar::onClicked(int index)
{
    // The group also signals a tap on the segment already checked.
    if (index == _lastSelected)
        return;
    _lastSelected = index;
    emit selectionChanged(index);
}
