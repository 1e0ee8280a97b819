/*
 * Builds the help screen, whose title is filled with the product's name.
 */
#include "FCHelpView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FCHelpView::FCHelpView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::HELP, parent)
{
    setTitleKey(QStringLiteral("toolbar.help"), {productName()});
}
