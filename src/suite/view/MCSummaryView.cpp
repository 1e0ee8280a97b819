/*
 * Configures ScoreSummaryView for JRV_OSKET with the MC/Waves and MC/Summary names; its flag is
 * false where FESummaryView passes true.
 */
#include "MCSummaryView.h"

#include "suite/JRVSuiteApplicationIdentity.h"

MCSummaryView::MCSummaryView(IInputSink* data, QWidget* parent)
    : ScoreSummaryView(data, JRVSuiteApplicationIdentity::JRV_OSKET, QStringLiteral("MC/Waves"),
                       QStringLiteral("MC/Summary"), false, parent)
{
}
