/*
 * Decides on each appearance whether a card shows the study instructions or its question, and
 * which toolbar goes with it. onWillAppear makes the choice, and toolbarState asks
 * showsInstructions again on each call, so the toolbar follows the page on show.
 */
#include "QuizQuestionView.h"

#include "IdentityAliases.h"
#include "suite/Config.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteStudyApp.h"
#include "suite/model/content/QuestionData.h"

QuizQuestionView::QuizQuestionView(IInputSink* data, const Cards& cards, const QString& directionsArtwork,
                                   QWidget* parent)
    : QuizCardView(data, cards, cards.questionState, directionsArtwork, parent)
{
}

const JRVSuiteToolbarStateIdentity* QuizQuestionView::toolbarState() const
{
    return showsInstructions() ? cards().reviewState : cards().questionState;
}

bool QuizQuestionView::isButtonVisible(const JRVSuiteButtonIdentity* button) const
{
    // Tested before the exam branch, since examButtonVisible would let this button through.
    if (button == B::PREVIOUS)
        return false;
    if (cards().examToolbar)
        return examButtonVisible(button);
    return button != B::SUBMIT;
}

bool QuizQuestionView::includeHiddenButtonInLayout(const JRVSuiteButtonIdentity*) const
{
    return false;
}

void QuizQuestionView::onWillAppear()
{
    QuizCardView::onWillAppear();
    // Read again on each appearance, so instructions dismissed in between do not come back.
    _instructionsShown = isSettingTrue(cards().app.studyInstructionsShown);
    // The answering step dismisses the instructions and brings the same question back.
    if (!_instructionsShown && cards().app.quiz->showsAnswer()) {
        // Returning right after this means no question is fetched and no answer order is stored on
        // this pass.
        showInstructions(JRVSuiteInstructionsIdentity::MC_STUDY);
        return;
    }
    // A configuration may name the correct letter, where its security level allows it.
    setQuestionLines(showQuestion(true, Config::it().value(Config::CHEATS) == Config::TRUE));
}
