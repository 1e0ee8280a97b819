/*
 * Reads the background colour at each appearance and fills the whole widget with it.
 */
#include "BlankView.h"

#include "controller/IScreenData.h"

#include <QPainter>

BlankView::BlankView(IInputSink* data, QWidget* parent) : SuiteView(data, parent) {}

void BlankView::onWillAppear()
{
    // Without screen data the last colour stays; at first that is 0, painted as opaque black.
    if (IScreenData* controller = screenData())
        _backgroundColor = controller->backgroundColor();
    update();
}

QColor BlankView::plainColor() const
{
    // Only while nothing stands over the colour.
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            return {};
    return QColor(QRgb(_backgroundColor));
}

void BlankView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(QRgb(_backgroundColor)));
}
