/*
 * Configures the shared picture summary with the review notes' app identity and picture names; it
 * adds no behaviour of its own.
 */
#include "RNSummaryView.h"

#include "suite/JRVSuiteApplicationIdentity.h"

RNSummaryView::RNSummaryView(IInputSink* data, QWidget* parent)
    : PictureSummaryView(data, JRVSuiteApplicationIdentity::JRV_NALVE, QStringLiteral("RN/VerticalLines"),
                         QStringLiteral("RN/Summary"), QStringLiteral("RN/SummaryHoriz"),
                         QStringLiteral("RNSummaryView:layoutComponents()"), parent)
{
}
