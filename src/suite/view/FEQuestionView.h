#pragma once
#include "suite/view/TitledView.h"

// A final-exam question card.
class FEQuestionView : public TitledView {
    Q_OBJECT
public:
    explicit FEQuestionView(IInputSink* data, QWidget* parent = nullptr);
};
