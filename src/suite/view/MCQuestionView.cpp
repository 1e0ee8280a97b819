#include "MCQuestionView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

MCQuestionView::MCQuestionView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::MC_QUESTION, parent)
{
}
