#pragma once
#include "suite/view/TitledView.h"

// The breakdown of flash cards: which questions to study, and in which order.
class FCBreakdownView : public TitledView {
    Q_OBJECT
public:
    explicit FCBreakdownView(IInputSink* data, QWidget* parent = nullptr);
};
