#pragma once
#include "suite/view/SummaryView.h"

// The summary of a study of review notes.
class RNSummaryView : public SummaryView {
    Q_OBJECT
public:
    explicit RNSummaryView(IInputSink* data, QWidget* parent = nullptr) : SummaryView(data, parent) {}
};
