#pragma once
#include <QWidget>

// The hint that a page's text goes on below its field: a downward arrow in a soft disc,
// drawn to fill the widget. It takes no pointer events, so drags pass through to the page.
class ScrollArrow : public QWidget {
    Q_OBJECT
public:
    explicit ScrollArrow(QWidget* parent = nullptr);

    static constexpr int SIZE = 44;

protected:
    void paintEvent(QPaintEvent* event) override;
};
