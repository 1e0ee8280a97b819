#pragma once
#include "suite/view/TitledView.h"

// The suite's app-selection screen.
class SuiteAppView : public TitledView {
    Q_OBJECT
public:
    explicit SuiteAppView(IInputSink* data, QWidget* parent = nullptr);
};
