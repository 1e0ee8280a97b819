#include "FCSummaryView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FCSummaryView::FCSummaryView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BLANK, parent)
{
}
