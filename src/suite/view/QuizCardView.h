#pragma once
#include "suite/view/QuizCardHtml.h"
#include "suite/view/StudyPageView.h"

class QuestionData;
struct JRVSuiteStudyApp;

// A question or answer card of multiple choice or of the final exam: the question with its
// answers lettered in the session's stored order, the chapter and page lines, or one of the
// instructions pages. Multiple-choice and final-exam cards differ only by their Cards.
class QuizCardView : public StudyPageView {
    Q_OBJECT
public:
    // The screen's part of the app's row: the row gives the model, the review mode, the
    // instruction settings and whether the question card may show its study instructions.
    struct Cards {
        const JRVSuiteStudyApp& app;
        QuizCardHtml::Kind kind;
        const JRVSuiteToolbarStateIdentity* questionState;
        const JRVSuiteToolbarStateIdentity* answerState;
        // Also the question card's on its study instructions page.
        const JRVSuiteToolbarStateIdentity* reviewState;
        // The location of the answer card's log line.
        QString answerLogLocation;
        // The answer card's counters of right and wrong answers.
        bool hasCounters;
        // The exam's toolbar: Submit while the exam runs, Close in its review.
        bool examToolbar;
        // The exam shows a question left out green only in its review: with immediate answers
        // the correct answer is always blue.
        bool leftOutGreenOnlyInReview;
    };
    static const Cards& multipleChoice();
    static const Cards& finalExam();

    CommonModel& model() const override;
    const Cards& cards() const { return _cards; }
    // Whether the app's session is in review, read now.
    bool isInReview() const;

protected:
    QuizCardView(IInputSink* data, const Cards& cards, const JRVSuiteToolbarStateIdentity* state,
                 const QString& directionsArtwork, QWidget* parent);

    // The question page: the card HTML in the setup's format with the list font to match.
    // Gives the question, for its chapter and page lines.
    QuestionData showQuestion(bool withAcronyms, bool withCorrectAnswerLine);
    // "Chapter: " and "Page: " of the question.
    void setQuestionLines(const QuestionData& question);

    // In a review of the incorrect answers: the position among them and their count.
    QString studyTitle() const override;
    // Whether the exam's toolbar shows this button in the review or in the exam.
    bool examButtonVisible(const JRVSuiteButtonIdentity* button) const;

    // The acknowledgement setting as read when the card was filled.
    bool _instructionsShown = false;
    // The answer order of the question last shown, as read for it.
    QList<int> _answerOrder;

private:
    const Cards& _cards;
};
