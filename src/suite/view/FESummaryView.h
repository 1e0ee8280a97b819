#pragma once
#include "suite/view/ScoreSummaryView.h"

// The summary of a final exam: its score, the reviews and the way out.
class FESummaryView : public ScoreSummaryView {
    Q_OBJECT
public:
    explicit FESummaryView(IInputSink* data, QWidget* parent = nullptr);
};
