#pragma once
#include "suite/view/TitledView.h"

// A final-exam answer card.
class FEAnswerView : public TitledView {
    Q_OBJECT
public:
    explicit FEAnswerView(IInputSink* data, QWidget* parent = nullptr);
};
