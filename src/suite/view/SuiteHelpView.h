#pragma once
#include "suite/view/TitledView.h"

// The help screen of the suite.
class SuiteHelpView : public TitledView {
    Q_OBJECT
public:
    explicit SuiteHelpView(IInputSink* data, QWidget* parent = nullptr);
};
