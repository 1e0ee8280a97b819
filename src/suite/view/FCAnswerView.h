#pragma once
#include "suite/view/TitledView.h"

// The answer face of a flash card.
class FCAnswerView : public TitledView {
    Q_OBJECT
public:
    explicit FCAnswerView(IInputSink* data, QWidget* parent = nullptr);
};
