#include "MCSetupView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

MCSetupView::MCSetupView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::SETUP, parent)
{
    setTitleKey(QStringLiteral("toolbar.setup"));
}
