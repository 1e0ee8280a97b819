#pragma once
#include "suite/view/ButtonGrid.h"

#include <QList>
#include <QWidget>

// A group of buttons of one standard size that sets them out inside itself at a scale: in the
// first of its arrangements (buttons a row) that shows them largest, and smaller than the
// scale only where the part of the group inside its parent cannot hold them.
class ButtonSet : public QWidget {
    Q_OBJECT
public:
    ButtonSet(const QSizeF& unit, double gap, const QList<int>& columnChoices, QWidget* parent = nullptr);

    void addButton(QWidget* button);
    const QList<QWidget*>& buttons() const { return _buttons; }
    // The scale the buttons are drawn at, at most; they are set out again at once.
    void setScale(double scale);
    double scale() const { return _scale; }
    // The scale they were last set out at, in how many columns.
    double appliedScale() const { return _applied; }
    int appliedColumns() const { return _columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QSizeF _unit;
    double _gap;
    QList<int> _columnChoices;
    QList<QWidget*> _buttons;
    double _scale = 1;
    double _applied = 1;
    int _columns = 1;
};
