/*
 * Gives a screen its fixed toolbar state, a title looked up by key and the controller's background
 * colour, and runs its taps. Subclasses set the title key and pass each tap through handleTap,
 * from which submit can send a command on.
 */
#include "TitledView.h"

#include "Resource.h"
#include "controller/IInputSink.h"
#include "controller/IScreenData.h"
#include "controller/StateMachine.h"
#include "suite/Config.h"
#include "suite/controller/JRVSuite.h"
#include "view/ErrorBoundary.h"

TitledView::TitledView(IInputSink* data, const JRVSuiteToolbarStateIdentity* state, QWidget* parent)
    : SuiteView(data, parent), _state(state)
{
    setAutoFillBackground(true);
}

JRVSuite* TitledView::controller() const
{
    // Null when the data is missing or of another type, so callers have to check.
    return dynamic_cast<JRVSuite*>(data());
}

QString TitledView::productName()
{
    return Config::it().value(Config::BASE_PRODUCT_NAME);
}

void TitledView::setTitleKey(const QString& key, const QStringList& arguments)
{
    _titleKey = key;
    _titleArguments = arguments;
}

QString TitledView::getViewTitle() const
{
    if (_titleKey.isEmpty())
        return SuiteView::getViewTitle();
    // Looked up at each call from the stored key and arguments, never cached.
    return Resource::it().getString(_titleKey, _titleArguments);
}

void TitledView::onWillAppear()
{
    if (auto* c = dynamic_cast<IScreenData*>(data())) {
        QPalette pal = palette();
        // QColor drops the alpha of a QRgb, so the background is opaque: 0x00336699 paints as
        // solid #336699.
        pal.setColor(QPalette::Window, QColor(QRgb(c->backgroundColor())));
        setPalette(pal);
    }
}

bool TitledView::isEngineBusy() const
{
    JRVSuite* c = controller();
    return c && c->stateMachine().isInProgress();
}

void TitledView::submit(const CommandIdentity* command)
{
    if (IInputSink* sink = data())
        sink->submitInput(command);
}

void TitledView::handleTap(const char* handler, const std::function<void()>& fn)
{
    // A tap is dropped, not queued, before the screen has appeared, once its removal has begun, or
    // during a screen change.
    if (!isActiveScreen() || isEngineBusy())
        return;
    ErrorBoundary::run(location(handler), fn);
}
