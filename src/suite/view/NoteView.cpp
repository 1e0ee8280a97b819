#include "NoteView.h"

#include "suite/JRVSuiteToolbarStateIdentity.h"

NoteView::NoteView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::RN_STUDY, parent)
{
}
