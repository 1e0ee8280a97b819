#include "MCAboutView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

MCAboutView::MCAboutView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::ABOUT, parent)
{
    setTitleKey(QStringLiteral("toolbar.about"), {appTitle()});
}
