#pragma once
#include "suite/view/QuizCardView.h"

// A question card: the user answers with the choice buttons. Until the study instructions
// have been read once it shows them instead, with the review toolbar, whose Next dismisses
// them. It stores the question's answer order before an answer can be chosen.
class QuizQuestionView : public QuizCardView {
    Q_OBJECT
public:
    const JRVSuiteToolbarStateIdentity* toolbarState() const override;
    bool isButtonVisible(const JRVSuiteButtonIdentity* button) const override;
    bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const override;

protected:
    QuizQuestionView(IInputSink* data, const Cards& cards, const QString& directionsArtwork, QWidget* parent);

    void onWillAppear() override;
};
