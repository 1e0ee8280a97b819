#pragma once
#include "suite/view/QuizCardView.h"

// An answer card: the chosen answer red unless it is right, the correct one blue, or green
// where the question was left unanswered. In a review it first shows the review instructions,
// which Next dismisses and Previous cannot pass.
class ReviewAnswerView : public QuizCardView {
    Q_OBJECT
public:
    const JRVSuiteToolbarStateIdentity* toolbarState() const override;
    bool isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button) override;
    bool isButtonVisible(const JRVSuiteButtonIdentity* button) const override;
    bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const override;
    // The correct and incorrect counters, where the app has them.
    QString getLabelText(const QString& labelId) const override;

protected:
    ReviewAnswerView(IInputSink* data, const Cards& cards, const QString& directionsArtwork, QWidget* parent);

    void onWillAppear() override;
    void onUpdateComplete() override;
    void onHasDisappeared() override;

private:
    // The text field rebuilds from its stored HTML at every change of size, which drops the
    // marks: they are set again after every rebuild until the card has left. After a rebuild
    // the marked answers are scrolled into view, as far as they fit together.
    void markAnswers();

    int _questionId = 0;
    // The next marking scrolls the marked answers into view.
    bool _marksToView = false;
};
