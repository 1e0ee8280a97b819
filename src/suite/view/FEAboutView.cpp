#include "FEAboutView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FEAboutView::FEAboutView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::ABOUT, parent)
{
    setTitleKey(QStringLiteral("toolbar.about"), {appTitle()});
}
