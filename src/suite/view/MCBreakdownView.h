#pragma once
#include "suite/view/TitledView.h"

// The breakdown of multiple choice: which questions to study, and in which order.
class MCBreakdownView : public TitledView {
    Q_OBJECT
public:
    explicit MCBreakdownView(IInputSink* data, QWidget* parent = nullptr);
};
