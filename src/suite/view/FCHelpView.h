#pragma once
#include "suite/view/TitledView.h"

// The help screen of flash cards.
class FCHelpView : public TitledView {
    Q_OBJECT
public:
    explicit FCHelpView(IInputSink* data, QWidget* parent = nullptr);
};
