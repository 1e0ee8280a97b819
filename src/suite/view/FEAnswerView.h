#pragma once
#include "suite/view/ReviewAnswerView.h"

// A final-exam answer card.
class FEAnswerView : public ReviewAnswerView {
    Q_OBJECT
public:
    explicit FEAnswerView(IInputSink* data, QWidget* parent = nullptr);
};
