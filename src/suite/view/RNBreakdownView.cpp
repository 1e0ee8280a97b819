#include "RNBreakdownView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

RNBreakdownView::RNBreakdownView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BREAKDOWN, parent)
{
    setTitleKey(QStringLiteral("toolbar.breakdown"));
}
