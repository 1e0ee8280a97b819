#include "FCSetupView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FCSetupView::FCSetupView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::SETUP, parent)
{
    setTitleKey(QStringLiteral("toolbar.setup"));
}
