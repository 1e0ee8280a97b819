#pragma once
#include "suite/view/TitledView.h"

// The setup of final exam: text size and font.
class FESetupView : public TitledView {
    Q_OBJECT
public:
    explicit FESetupView(IInputSink* data, QWidget* parent = nullptr);
};
