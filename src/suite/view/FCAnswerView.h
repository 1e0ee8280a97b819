#pragma once
#include "suite/view/FCFaceView.h"

// The answer face of a flash card: the question's answer of lowest ordinal.
class FCAnswerView : public FCFaceView {
    Q_OBJECT
public:
    explicit FCAnswerView(IInputSink* data, QWidget* parent = nullptr);

protected:
    QString cardText(const QuestionData& question) const override;
};
