/*
 * Titles the help screen with the localized toolbar help text, given the product's name.
 */
#include "RNHelpView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

RNHelpView::RNHelpView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::HELP, parent)
{
    setTitleKey(QStringLiteral("toolbar.help"), {productName()});
}
