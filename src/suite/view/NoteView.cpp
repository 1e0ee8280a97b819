#include "NoteView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"

NoteView::NoteView(IInputSink* data, QWidget* parent)
    : StudyPageView(data, JRVSuiteToolbarStateIdentity::RN_STUDY, parent)
{
}

void NoteView::onWillAppear()
{
    StudyPageView::onWillAppear();
    // The first "next" stores the setting and turns to the same note (the page-forward step).
    setShowsInstructions(!isSettingTrue(JRVSuiteAppSettingIdentity::RN_INSTRUCTIONS_SHOWN));
}
