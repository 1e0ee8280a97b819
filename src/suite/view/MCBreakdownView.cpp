#include "MCBreakdownView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

MCBreakdownView::MCBreakdownView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BREAKDOWN, parent)
{
    setTitleKey(QStringLiteral("toolbar.breakdown"));
}
