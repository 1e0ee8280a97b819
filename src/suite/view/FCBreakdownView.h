#pragma once
#include "suite/view/BreakdownView.h"

// The breakdown of flash cards: which questions to study, and in which order.
class FCBreakdownView : public BreakdownView {
    Q_OBJECT
public:
    explicit FCBreakdownView(IInputSink* data, QWidget* parent = nullptr) : BreakdownView(data, parent) {}
};
