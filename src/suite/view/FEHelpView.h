#pragma once
#include "suite/view/TitledView.h"

// The help screen of final exam.
class FEHelpView : public TitledView {
    Q_OBJECT
public:
    explicit FEHelpView(IInputSink* data, QWidget* parent = nullptr);
};
