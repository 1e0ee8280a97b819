#pragma once
#include "suite/view/StudyPageView.h"

// A multiple-choice answer card; in a review it first shows the review instructions, which Next
// dismisses and Previous cannot pass.
class MCAnswerView : public StudyPageView {
    Q_OBJECT
public:
    explicit MCAnswerView(IInputSink* data, QWidget* parent = nullptr);

    const JRVSuiteToolbarStateIdentity* toolbarState() const override;
    bool isInReview() const { return _inReview; }
    bool isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button) override;
    QString getLabelText(const QString& labelId) const override;
protected:
    void onWillAppear() override;

private:
    bool _inReview = false;
};
