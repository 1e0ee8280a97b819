#pragma once
#include "suite/view/TitledView.h"

// The question face of a flash card.
class FCQuestionView : public TitledView {
    Q_OBJECT
public:
    explicit FCQuestionView(IInputSink* data, QWidget* parent = nullptr);
};
