#pragma once
#include "suite/view/ReviewAnswerView.h"

// A multiple-choice answer card, with the session's correct and incorrect counters.
class MCAnswerView : public ReviewAnswerView {
    Q_OBJECT
public:
    explicit MCAnswerView(IInputSink* data, QWidget* parent = nullptr);

    QString getLabelText(const QString& labelId) const override;

    CommonModel& model() const override;

protected:
    bool modelIsInReview() const override;
};
