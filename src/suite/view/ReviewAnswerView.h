#pragma once
#include "suite/view/StudyPageView.h"

class CommonModel;
class JRVSuiteAppSettingIdentity;

// An answer card of a multiple-choice study or a final exam: in a review it first shows the
// review instructions, which Next dismisses and Previous cannot pass.
class ReviewAnswerView : public StudyPageView {
    Q_OBJECT
public:
    const JRVSuiteToolbarStateIdentity* toolbarState() const override;
    bool isInReview() const { return _inReview; }
    bool isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button) override;

protected:
    ReviewAnswerView(IInputSink* data, const JRVSuiteToolbarStateIdentity* answerState,
                     const JRVSuiteToolbarStateIdentity* reviewState, const JRVSuiteAppSettingIdentity* instructionsShown,
                     const QString& directionsArtwork, QWidget* parent);

    void onWillAppear() override;
    // Whether the app's session is in review.
    virtual bool modelIsInReview() const = 0;

private:
    const JRVSuiteToolbarStateIdentity* _answerState;
    const JRVSuiteToolbarStateIdentity* _reviewState;
    const JRVSuiteAppSettingIdentity* _instructionsShown;
    bool _inReview = false;
};
