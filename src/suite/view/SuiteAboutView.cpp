#include "SuiteAboutView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

SuiteAboutView::SuiteAboutView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::ABOUT, parent)
{
    setTitleKey(QStringLiteral("toolbar.about"), {appTitle()});
}
