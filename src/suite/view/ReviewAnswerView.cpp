#include "ReviewAnswerView.h"

#include "IdentityAliases.h"
#include "Log.h"
#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/content/QuestionData.h"
#include "view/ErrorBoundary.h"

using Mark = QuizCardHtml::Mark;

ReviewAnswerView::ReviewAnswerView(IInputSink* data, const Cards& cards, const QString& directionsArtwork,
                                   QWidget* parent)
    : QuizCardView(data, cards, cards.answerState, directionsArtwork, parent)
{
    connect(pageText(), &TvxTextField::rebuilt, this, [this] {
        // A new layout starts at the top: the marks are brought into view once more.
        _marksToView = true;
        ErrorBoundary::run(location("markAnswers"), [this] { markAnswers(); });
    });
}

const JRVSuiteToolbarStateIdentity* ReviewAnswerView::toolbarState() const
{
    return isInReview() ? cards().reviewState : cards().answerState;
}

void ReviewAnswerView::onWillAppear()
{
    QuizCardView::onWillAppear();
    // Read at each appearance, so once Next has stored the setting, later answer cards go straight
    // to the question.
    _instructionsShown = isSettingTrue(cards().app.reviewInstructionsShown);
    if (!_instructionsShown && isInReview()) {
        // Tells the controller that the next Next leaves the instructions for the same card.
        model().setShowingInstructions(true);
        // The incorrect-only review has a text of its own; other review types get the one for all
        // answers.
        showInstructions(model().reviewType() == JRVSuiteQuestionStateIdentity::INCORRECT
                             ? JRVSuiteInstructionsIdentity::MC_REVIEW_INCORRECT
                             : JRVSuiteInstructionsIdentity::MC_REVIEW_ALL);
        // _questionId is not assigned on this path, and markAnswers stays idle while the
        // instructions are up.
        return;
    }
    const int selected = model().selectedAnswerId();
    const QuestionData question = showQuestion(false, false);
    // Set only after showQuestion, so on a new card a rebuild during that call finds no id and
    // marks nothing; onUpdateComplete marks the card later.
    _questionId = question.questionId();
    Log::it().normal(cards().answerLogLocation, QString::number(selected));
    setQuestionLines(question);
}

void ReviewAnswerView::markAnswers()
{
    const CommonModel& m = model();
    // A card on its way out may outlive its question: the study has moved on.
    if (showsInstructions() || !isListening() || _questionId <= 0 || m.currentQuestionId() != _questionId)
        return;
    const QuestionData question = m.currentQuestion();
    const int selected = m.selectedAnswerId();
    const bool unanswered = cards().leftOutGreenOnlyInReview ? selected == 0 && isInReview() : selected <= 0;
    QRectF band;
    for (const QuizCardHtml::Marked& marked :
         QuizCardHtml::marks(_answerOrder, selected, question.solutionId(), unanswered)) {
        if (marked.mark == Mark::Incorrect)
            pageText()->setIncorrect(marked.className);
        else if (marked.mark == Mark::Correct)
            pageText()->setCorrect(marked.className);
        else
            pageText()->setUnanswered(marked.className);
        band |= pageText()->elementBand(marked.className);
    }
    // Only after a rebuild: a drag of the person's own is never undone.
    if (_marksToView && !band.isEmpty()) {
        _marksToView = false;
        pageText()->scrollIntoView(band.top(), band.bottom());
    }
}

void ReviewAnswerView::onUpdateComplete()
{
    QuizCardView::onUpdateComplete();
    markAnswers();
}

void ReviewAnswerView::onHasDisappeared()
{
    QuizCardView::onHasDisappeared();
    // The connection is made only in the constructor, so from here on a change of size no longer
    // marks this card.
    disconnect(pageText(), &TvxTextField::rebuilt, this, nullptr);
}

bool ReviewAnswerView::isButtonVisible(const JRVSuiteButtonIdentity* button) const
{
    if (button == B::PREVIOUS) {
        // The review type decides, not whether the session is in review.
        const CommonModel& m = model();
        // The two indices are held against different limits: the incorrect review shows Previous
        // from index 2 on, the others from index 1 on.
        if (m.reviewType() == JRVSuiteQuestionStateIdentity::INCORRECT)
            return m.currentReviewIncorrectIndex() > 1;
        return m.currentQuestionIndex() > 0;
    }
    if (cards().examToolbar)
        return examButtonVisible(button);
    return button != B::SUBMIT;
}

bool ReviewAnswerView::includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const
{
    // During a review a hidden Previous is still laid out, so the other buttons need not shift
    // when it comes back.
    return button == B::PREVIOUS && isInReview();
}

QString ReviewAnswerView::getLabelText(const QString& labelId) const
{
    if (cards().hasCounters) {
        if (labelId == QLatin1String("lblCorrectCounter"))
            return stateTotal(QStringLiteral("C"));
        if (labelId == QLatin1String("lblIncorrectCounter"))
            return stateTotal(QStringLiteral("I"));
    }
    return QuizCardView::getLabelText(labelId);
}

bool ReviewAnswerView::isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button)
{
    if (!QuizCardView::isOKToProcess(state, button))
        return false;
    // Past this test the instructions are on screen and were not yet acknowledged when the card
    // appeared.
    if (_instructionsShown || !showsInstructions())
        return true;
    if (button == B::PREVIOUS)
        return false;
    if (button != B::NEXT)
        return true;
    // The acknowledgement is stored only for a press the engine will take: while a screen
    // change runs it would refuse the input, and the instructions would never show again.
    JRVSuite* c = controller();
    // Without a controller there is no state machine to ask, and the press is accepted.
    if (c && c->stateMachine().isInProgress())
        return false;
    AppModel::it().saveAppSetting(cards().app.reviewInstructionsShown, QStringLiteral("true"));
    return true;
}
