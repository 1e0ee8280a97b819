#pragma once
#include "suite/view/SummaryView.h"

// The summary of a study of flash cards.
class FCSummaryView : public SummaryView {
    Q_OBJECT
public:
    explicit FCSummaryView(IInputSink* data, QWidget* parent = nullptr) : SummaryView(data, parent) {}
};
