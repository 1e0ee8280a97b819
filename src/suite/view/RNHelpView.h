#pragma once
#include "suite/view/TitledView.h"

// The help screen of review notes.
class RNHelpView : public TitledView {
    Q_OBJECT
public:
    explicit RNHelpView(IInputSink* data, QWidget* parent = nullptr);
};
