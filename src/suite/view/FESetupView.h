#pragma once
#include "suite/view/SetupView.h"

// The setup of final exam: text font and size, and whether each answer shows at once.
class FESetupView : public SetupView {
    Q_OBJECT
public:
    explicit FESetupView(IInputSink* data, QWidget* parent = nullptr);
};
