#include "FEAnswerView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FEAnswerView::FEAnswerView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::FE_ANSWER, parent)
{
}
