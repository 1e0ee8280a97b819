#pragma once
#include "suite/view/TitledView.h"

// The about screen of flash cards.
class FCAboutView : public TitledView {
    Q_OBJECT
public:
    explicit FCAboutView(IInputSink* data, QWidget* parent = nullptr);
};
