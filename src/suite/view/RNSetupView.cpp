#include "RNSetupView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

RNSetupView::RNSetupView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::SETUP, parent)
{
    setTitleKey(QStringLiteral("toolbar.setup"));
}
