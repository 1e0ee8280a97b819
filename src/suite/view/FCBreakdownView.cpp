/*
 * Sets up the flash card breakdown by passing the app, three caption keys and the padding function
 * to OrderedBreakdownView.
 */
#include "FCBreakdownView.h"

#include "suite/JRVSuiteApplicationIdentity.h"

FCBreakdownView::FCBreakdownView(IInputSink* data, QWidget* parent)
    : OrderedBreakdownView(data, JRVSuiteApplicationIdentity::JRV_BRESK,
                           {QStringLiteral("button.good"), QStringLiteral("button.bad"),
                            QStringLiteral("button.shuffled"), &FCBreakdownView::getPadding},
                           parent)
{
}

QString FCBreakdownView::getPadding(int n)
{
    // Two more spaces per digit: 7 gives 6, 42 gives 8, 250 gives 10, and 10000 or more keeps 14.
    int spaces = 14;
    if (n < 10)
        spaces = 6;
    else if (n < 100)
        spaces = 8;
    else if (n < 1000)
        spaces = 10;
    else if (n < 10000)
        spaces = 12;
    return QString(spaces, QLatin1Char(' '));
}
