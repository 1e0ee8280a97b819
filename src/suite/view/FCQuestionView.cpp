#include "FCQuestionView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

FCQuestionView::FCQuestionView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::SA_QUESTION, parent)
{
}
