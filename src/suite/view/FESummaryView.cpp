#include "FESummaryView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FESummaryView::FESummaryView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BLANK, parent)
{
}
