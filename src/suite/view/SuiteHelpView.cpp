/*
 * Titles the help screen with the "toolbar.help" text, passing the product name as its argument.
 */
#include "SuiteHelpView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

SuiteHelpView::SuiteHelpView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::HELP, parent)
{
    setTitleKey(QStringLiteral("toolbar.help"), {productName()});
}
