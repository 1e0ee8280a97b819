/*
 * Builds the help screen and puts the product name in its title.
 */
#include "MCHelpView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

MCHelpView::MCHelpView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::HELP, parent)
{
    setTitleKey(QStringLiteral("toolbar.help"), {productName()});
}
