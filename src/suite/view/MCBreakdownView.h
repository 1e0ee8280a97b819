#pragma once
#include "suite/view/BreakdownView.h"

// The breakdown of multiple choice: which questions to study, and in which order.
class MCBreakdownView : public BreakdownView {
    Q_OBJECT
public:
    explicit MCBreakdownView(IInputSink* data, QWidget* parent = nullptr) : BreakdownView(data, parent) {}
};
