#pragma once
#include "suite/view/StudyOuterView.h"

// The study screen of multiple choice, with its two pages in its inner navigator.
class MCOuterView : public StudyOuterView {
    Q_OBJECT
public:
    explicit MCOuterView(IInputSink* data, QWidget* parent = nullptr);

    INavigator* navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button) override;

protected:
    const JRVSuiteButtonIdentity* buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const override;
};
