#pragma once
#include "suite/view/ReviewAnswerView.h"

// A final-exam answer card.
class FEAnswerView : public ReviewAnswerView {
    Q_OBJECT
public:
    explicit FEAnswerView(IInputSink* data, QWidget* parent = nullptr);

protected:
    CommonModel& model() const override;
    bool modelIsInReview() const override;
};
