#pragma once
#include "suite/view/SetupView.h"

// The setup of review notes: text font and size, and a reset of the notes seen.
class RNSetupView : public SetupView {
    Q_OBJECT
public:
    explicit RNSetupView(IInputSink* data, QWidget* parent = nullptr);
};
