#include "FCAnswerView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FCAnswerView::FCAnswerView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::SA_ANSWER, parent)
{
}
