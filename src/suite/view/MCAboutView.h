#pragma once
#include "suite/view/TitledView.h"

// The about screen of multiple choice.
class MCAboutView : public TitledView {
    Q_OBJECT
public:
    explicit MCAboutView(IInputSink* data, QWidget* parent = nullptr);
};
