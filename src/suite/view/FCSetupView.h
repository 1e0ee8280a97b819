#pragma once
#include "suite/view/TitledView.h"

// The setup of flash cards: text size and font.
class FCSetupView : public TitledView {
    Q_OBJECT
public:
    explicit FCSetupView(IInputSink* data, QWidget* parent = nullptr);
};
