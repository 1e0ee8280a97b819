#pragma once
#include "suite/view/FCFaceView.h"

// The question face of a flash card. Previous shows from the second card on and keeps its
// place on the first.
class FCQuestionView : public FCFaceView {
    Q_OBJECT
public:
    explicit FCQuestionView(IInputSink* data, QWidget* parent = nullptr);

    bool isButtonVisible(const JRVSuiteButtonIdentity* button) const override;
    bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const override;

protected:
    QString cardText(const QuestionData& question) const override;
    // The what's-next step reads the flag, clears it and brings the same card back.
    void onInstructionsShown() override;
};
