#include "RNSummaryView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

RNSummaryView::RNSummaryView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BLANK, parent)
{
}
