#pragma once
#include "suite/view/TitledView.h"

// The about screen of final exam.
class FEAboutView : public TitledView {
    Q_OBJECT
public:
    explicit FEAboutView(IInputSink* data, QWidget* parent = nullptr);
};
