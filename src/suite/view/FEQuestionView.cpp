#include "FEQuestionView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FEQuestionView::FEQuestionView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::FE_QUESTION, parent)
{
}
