#pragma once
#include "suite/view/TitledView.h"

// The setup of review notes: text size and font.
class RNSetupView : public TitledView {
    Q_OBJECT
public:
    explicit RNSetupView(IInputSink* data, QWidget* parent = nullptr);
};
