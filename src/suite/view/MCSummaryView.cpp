#include "MCSummaryView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

MCSummaryView::MCSummaryView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::BLANK, parent)
{
}
