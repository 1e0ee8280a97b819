/*
 * Configures PictureSummaryView for JRV_BRESK with the FC/HorizontalLines and FC/Summary names;
 * FC/Summary fills two consecutive arguments of the base constructor.
 */
#include "FCSummaryView.h"

#include "suite/JRVSuiteApplicationIdentity.h"

FCSummaryView::FCSummaryView(IInputSink* data, QWidget* parent)
    : PictureSummaryView(data, JRVSuiteApplicationIdentity::JRV_BRESK, QStringLiteral("FC/HorizontalLines"),
                         QStringLiteral("FC/Summary"), QStringLiteral("FC/Summary"),
                         QStringLiteral("FC:layoutComponents()"), parent)
{
}
