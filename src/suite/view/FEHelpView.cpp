/*
 * Builds the help screen and puts the product name in its title.
 */
#include "FEHelpView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FEHelpView::FEHelpView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::HELP, parent)
{
    setTitleKey(QStringLiteral("toolbar.help"), {productName()});
}
