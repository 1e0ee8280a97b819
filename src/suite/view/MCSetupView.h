#pragma once
#include "suite/view/TitledView.h"

// The setup of multiple choice: text size and font.
class MCSetupView : public TitledView {
    Q_OBJECT
public:
    explicit MCSetupView(IInputSink* data, QWidget* parent = nullptr);
};
