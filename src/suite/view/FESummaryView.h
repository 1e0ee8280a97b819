#pragma once
#include "suite/view/SummaryView.h"

// The summary of a study of final exam.
class FESummaryView : public SummaryView {
    Q_OBJECT
public:
    explicit FESummaryView(IInputSink* data, QWidget* parent = nullptr) : SummaryView(data, parent) {}
};
