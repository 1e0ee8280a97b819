#pragma once
#include "suite/view/StudyPageView.h"

// The answer face of a flash card. The counters show the good and the bad pile.
class FCAnswerView : public StudyPageView {
    Q_OBJECT
public:
    explicit FCAnswerView(IInputSink* data, QWidget* parent = nullptr);

    QString getLabelText(const QString& labelId) const override;
};
