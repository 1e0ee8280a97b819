#pragma once
#include "suite/view/OrderedBreakdownView.h"

// The breakdown of multiple choice: the questions answered correctly, incorrectly, the unseen
// ones or all of them, in order or at random.
class MCBreakdownView : public OrderedBreakdownView {
    Q_OBJECT
public:
    explicit MCBreakdownView(IInputSink* data, QWidget* parent = nullptr);
};
