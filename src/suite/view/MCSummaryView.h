#pragma once
#include "suite/view/SummaryView.h"

// The summary of a study of multiple choice.
class MCSummaryView : public SummaryView {
    Q_OBJECT
public:
    explicit MCSummaryView(IInputSink* data, QWidget* parent = nullptr) : SummaryView(data, parent) {}
};
