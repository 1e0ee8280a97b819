#pragma once
#include "suite/view/TitledView.h"

// The about screen of review notes.
class RNAboutView : public TitledView {
    Q_OBJECT
public:
    explicit RNAboutView(IInputSink* data, QWidget* parent = nullptr);
};
