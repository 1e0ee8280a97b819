#pragma once
#include "suite/view/BreakdownView.h"

// The breakdown of review notes: which questions to study, and in which order.
class RNBreakdownView : public BreakdownView {
    Q_OBJECT
public:
    explicit RNBreakdownView(IInputSink* data, QWidget* parent = nullptr) : BreakdownView(data, parent) {}
};
