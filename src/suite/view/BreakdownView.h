#pragma once
#include "suite/view/TitledView.h"

class JRVSuiteQuestionStateIdentity;

// The common ground of the three breakdowns. Coming back from a study, a breakdown ends it
// and opens a new session of the app on the same chapters, so the next study starts afresh.
class BreakdownView : public TitledView {
    Q_OBJECT
public:
    explicit BreakdownView(IInputSink* data, QWidget* parent = nullptr);

    // A filter button: the study begins on the questions in that state, then "next".
    void filterTapped(const JRVSuiteQuestionStateIdentity* filter);
    // The order switch of flash cards and multiple choice: stored at once, nothing submitted.
    void orderSwitched(bool shuffled);

protected:
    void onWillAppear() override;
};
