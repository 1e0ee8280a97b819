#pragma once
#include <QLabel>
#include <QRect>
#include <QString>

// The title of the top bar. The shell gives it the room between the buttons and counters of
// the other top rows shown; it draws its text centred on the bar where that room allows,
// else as near the centre as the room allows, and elided where the whole text does not fit,
// so the title is never drawn under a button. text() stays the whole title.
class ToolbarTitle : public QLabel {
    Q_OBJECT
public:
    explicit ToolbarTitle(QWidget* parent = nullptr);

    // The text as drawn: the title, or its start with an ellipsis.
    QString shownText() const;
    // Where the text is drawn, in the label's coordinates.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
