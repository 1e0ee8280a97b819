#pragma once
#include "suite/view/StudyPageView.h"

// A page of review notes; two classes take turns so that a page turn has two pages.
class NoteView : public StudyPageView {
    Q_OBJECT
public:
    explicit NoteView(IInputSink* data, QWidget* parent = nullptr);

protected:
    void onWillAppear() override;
};
