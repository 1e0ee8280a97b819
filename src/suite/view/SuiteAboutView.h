#pragma once
#include "suite/view/TitledView.h"

// The about screen of the suite.
class SuiteAboutView : public TitledView {
    Q_OBJECT
public:
    explicit SuiteAboutView(IInputSink* data, QWidget* parent = nullptr);
};
