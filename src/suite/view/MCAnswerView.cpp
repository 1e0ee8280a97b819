#include "MCAnswerView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

MCAnswerView::MCAnswerView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::MC_ANSWER, parent)
{
}
