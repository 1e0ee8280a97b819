#include "FCAboutView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FCAboutView::FCAboutView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::ABOUT, parent)
{
    setTitleKey(QStringLiteral("toolbar.about"), {appTitle()});
}
