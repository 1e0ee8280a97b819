/*
 * Configures ScoreSummaryView for JRV_TEMRIC with the FE/Circles and FE/Summary names and a true
 * flag.
 */
#include "FESummaryView.h"

#include "suite/JRVSuiteApplicationIdentity.h"

FESummaryView::FESummaryView(IInputSink* data, QWidget* parent)
    : ScoreSummaryView(data, JRVSuiteApplicationIdentity::JRV_TEMRIC, QStringLiteral("FE/Circles"),
                       QStringLiteral("FE/Summary"), true, parent)
{
}
