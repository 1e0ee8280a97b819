#pragma once
#include "suite/view/SetupView.h"

// The setup of flash cards: text font and size, and a reset of the piles.
class FCSetupView : public SetupView {
    Q_OBJECT
public:
    explicit FCSetupView(IInputSink* data, QWidget* parent = nullptr);
};
