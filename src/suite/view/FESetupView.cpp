#include "FESetupView.h"

#include "suite/JRVSuiteApplicationIdentity.h"

FESetupView::FESetupView(IInputSink* data, QWidget* parent)
    : SetupView(data, {QStringLiteral("FE"), JRVSuiteApplicationIdentity::JRV_TEMRIC, nullptr, {}}, parent)
{
}
