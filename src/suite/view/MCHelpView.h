#pragma once
#include "suite/view/TitledView.h"

// The help screen of multiple choice.
class MCHelpView : public TitledView {
    Q_OBJECT
public:
    explicit MCHelpView(IInputSink* data, QWidget* parent = nullptr);
};
