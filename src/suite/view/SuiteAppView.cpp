#include "SuiteAppView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

SuiteAppView::SuiteAppView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::APP_SELECT, parent)
{
    setTitleKey(QStringLiteral("toolbar.suiteAppSelect"));
}
