#pragma once
#include "suite/view/StudyPageView.h"

// The question face of a flash card. The counters show the good and the bad pile.
class FCQuestionView : public StudyPageView {
    Q_OBJECT
public:
    explicit FCQuestionView(IInputSink* data, QWidget* parent = nullptr);

    QString getLabelText(const QString& labelId) const override;

protected:
    void onWillAppear() override;
};
