#include "ContactView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

ContactView::ContactView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::CONTACT, parent)
{
    setTitleKey(QStringLiteral("toolbar.contact"));
}
