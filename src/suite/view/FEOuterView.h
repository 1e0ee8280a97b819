#pragma once
#include "suite/view/StudyOuterView.h"

// The study screen of final exam, with its two pages in its inner navigator.
class FEOuterView : public StudyOuterView {
    Q_OBJECT
public:
    explicit FEOuterView(IInputSink* data, QWidget* parent = nullptr);

    INavigator* navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button) override;

protected:
    const JRVSuiteButtonIdentity* buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const override;
};
