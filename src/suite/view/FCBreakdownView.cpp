#include "FCBreakdownView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FCBreakdownView::FCBreakdownView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BREAKDOWN, parent)
{
    setTitleKey(QStringLiteral("toolbar.breakdown"));
}
