#pragma once
#include "suite/view/StudyPageView.h"

// A final-exam answer card; in a review it first shows the review instructions, which Next
// dismisses and Previous cannot pass.
class FEAnswerView : public StudyPageView {
    Q_OBJECT
public:
    explicit FEAnswerView(IInputSink* data, QWidget* parent = nullptr);

    const JRVSuiteToolbarStateIdentity* toolbarState() const override;
    bool isInReview() const { return _inReview; }
    bool isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button) override;

protected:
    void onWillAppear() override;

private:
    bool _inReview = false;
};
