#pragma once
#include "suite/view/StudyOuterView.h"

// The study screen of flash cards, with its two pages in its inner navigator.
class FCOuterView : public StudyOuterView {
    Q_OBJECT
public:
    explicit FCOuterView(IInputSink* data, QWidget* parent = nullptr);

    INavigator* navigatorToUse(const CommandIdentity* command, const JRVSuiteButtonIdentity* button) override;

protected:
    const JRVSuiteButtonIdentity* buttonForSwipe(const SwipeTypeIdentity* gesture, SuiteView* page) const override;
};
