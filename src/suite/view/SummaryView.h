#pragma once
#include "suite/view/TitledView.h"

class JRVSuiteQuestionStateIdentity;

// The common ground of the four summaries; no toolbar shows on them, so BACK sends "close".
// Review notes, flash cards and multiple choice quit or continue; multiple choice and the
// final exam start a review of the incorrect or of all answers; the final exam closes.
class SummaryView : public TitledView {
    Q_OBJECT
public:
    explicit SummaryView(IInputSink* data, QWidget* parent = nullptr);

    void quitTapped();
    void continueTapped();
    void closeTapped();
    void reviewTapped(const JRVSuiteQuestionStateIdentity* reviewType);
};
