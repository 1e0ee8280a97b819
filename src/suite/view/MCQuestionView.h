#pragma once
#include "suite/view/TitledView.h"

// A multiple-choice question card.
class MCQuestionView : public TitledView {
    Q_OBJECT
public:
    explicit MCQuestionView(IInputSink* data, QWidget* parent = nullptr);
};
