#pragma once
#include "suite/view/ScoreSummaryView.h"

// The summary of a study of multiple choice: its score, the reviews, Quit and Continue.
class MCSummaryView : public ScoreSummaryView {
    Q_OBJECT
public:
    explicit MCSummaryView(IInputSink* data, QWidget* parent = nullptr);
};
