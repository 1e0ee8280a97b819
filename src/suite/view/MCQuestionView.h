#pragma once
#include "suite/view/StudyPageView.h"

// A multiple-choice question card. It shows the study instructions in place of the first question
// (with the review toolbar, whose Next dismisses them); otherwise it makes sure the
// question's answer order is stored before an answer can be chosen.
class MCQuestionView : public StudyPageView {
    Q_OBJECT
public:
    explicit MCQuestionView(IInputSink* data, QWidget* parent = nullptr);

    CommonModel& model() const override;
    const JRVSuiteToolbarStateIdentity* toolbarState() const override;

protected:
    void onWillAppear() override;
};
