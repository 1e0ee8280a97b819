#include "FESetupView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FESetupView::FESetupView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::SETUP, parent)
{
    setTitleKey(QStringLiteral("toolbar.setup"));
}
