#pragma once
#include "suite/view/TitledView.h"

// A multiple-choice answer card.
class MCAnswerView : public TitledView {
    Q_OBJECT
public:
    explicit MCAnswerView(IInputSink* data, QWidget* parent = nullptr);
};
