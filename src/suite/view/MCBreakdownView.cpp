/*
 * Configures OrderedBreakdownView for JRV_OSKET with the label keys for correct, incorrect and
 * random, and a null fourth entry.
 */
#include "MCBreakdownView.h"

#include "suite/JRVSuiteApplicationIdentity.h"

MCBreakdownView::MCBreakdownView(IInputSink* data, QWidget* parent)
    : OrderedBreakdownView(data, JRVSuiteApplicationIdentity::JRV_OSKET,
                           {QStringLiteral("button.correct"), QStringLiteral("button.incorrect"),
                            QStringLiteral("button.random"), nullptr},
                           parent)
{
}
