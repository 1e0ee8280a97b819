#include "AppToolbars.h"

#include "view/ErrorBoundary.h"
#include "view/SuiteView.h"
#include "view/ViewNavigator.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>

// The toolbars' object: the areas, the navigator and the events it watches. The catalogue of
// toolbars and sets is in AppToolbarCatalogue.cpp, their sizes and places in
// AppToolbarLayout.cpp, the road of a press in AppToolbarRoad.cpp.

namespace {
// A toolbar area, painted in the edition's two toolbar colours.
class ToolbarArea : public QWidget {
public:
    explicit ToolbarArea(QWidget* parent) : QWidget(parent) {}
    void setColors(const QColor& dark, const QColor& light)
    {
        _dark = dark;
        _light = light;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0.0, _light);
        g.setColorAt(0.45, _dark);
        g.setColorAt(0.55, _dark.darker(115));
        g.setColorAt(1.0, _dark);
        p.fillRect(rect(), g);
    }

private:
    QColor _dark = QColor(0x003057);
    QColor _light = QColor(0x72A2D3);
};
}  // namespace

AppToolbars::AppToolbars(QWidget* host, QObject* parent)
    : QObject(parent), _host(host), _topToolbar(new ToolbarArea(host)), _bottomToolbar(new ToolbarArea(host))
{
    _topToolbar->setObjectName(QStringLiteral("topToolbar"));
    _bottomToolbar->setObjectName(QStringLiteral("bottomToolbar"));
    for (QWidget* area : {_topToolbar, _bottomToolbar}) {
        area->setFixedHeight(TOOLBAR_HEIGHT);
        area->installEventFilter(this);
    }
    _host->installEventFilter(this);
}

AppToolbars::~AppToolbars()
{
    if (_listeningToKeys && qApp)
        qApp->removeEventFilter(this);
}

void AppToolbars::setColors(const QColor& dark, const QColor& light)
{
    static_cast<ToolbarArea*>(_topToolbar)->setColors(dark, light);
    static_cast<ToolbarArea*>(_bottomToolbar)->setColors(dark, light);
}

void AppToolbars::setNavigator(ViewNavigator* navigator)
{
    if (_navigator)
        disconnect(_navigator, &ViewNavigator::screenArriving, this, nullptr);
    _navigator = navigator;
    if (navigator)
        connect(navigator, &ViewNavigator::screenArriving, this, [this](SuiteView* screen) {
            ErrorBoundary::run(QStringLiteral("AppToolbars:screenArriving"), [&] { showArrivingToolbars(screen); });
        });
    placeContainers();
}

SuiteView* AppToolbars::activeScreen() const
{
    return _navigator ? _navigator->activeScreen() : nullptr;
}

bool AppToolbars::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == _host && type == QEvent::Resize) {
        // Before the host's layout places the areas for the new size.
        const double scale = scaleFor(static_cast<QResizeEvent*>(event)->size());
        if (scale != _scale) {
            _scale = scale;
            applyScale();
        }
    }
    if ((watched == _topToolbar || watched == _bottomToolbar || watched == _host)
        && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide
            || type == QEvent::LayoutRequest)) {
        placeContainers();
        return false;
    }
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWindowType())
        return filterKey(watched, static_cast<QKeyEvent*>(event));
    return false;
}
