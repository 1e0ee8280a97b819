#include "RNAboutView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

RNAboutView::RNAboutView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::ABOUT, parent)
{
    setTitleKey(QStringLiteral("toolbar.about"), {appTitle()});
}
