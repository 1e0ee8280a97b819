#include "BlankView.h"

#include "controller/IScreenData.h"

#include <QPainter>

BlankView::BlankView(IInputSink* data, QWidget* parent) : SuiteView(data, parent) {}

void BlankView::onWillAppear()
{
    if (IScreenData* controller = screenData())
        _backgroundColor = controller->backgroundColor();
    update();
}

void BlankView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(QRgb(_backgroundColor)));
}
