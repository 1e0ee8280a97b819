#pragma once
#include "suite/view/SetupView.h"

// The setup of multiple choice: text font and size, and a reset of the answers.
class MCSetupView : public SetupView {
    Q_OBJECT
public:
    explicit MCSetupView(IInputSink* data, QWidget* parent = nullptr);
};
