#include "ReviewAnswerView.h"

#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"

using B = JRVSuiteButtonIdentity;

ReviewAnswerView::ReviewAnswerView(IInputSink* data, const JRVSuiteToolbarStateIdentity* answerState,
                                   const JRVSuiteToolbarStateIdentity* reviewState,
                                   const JRVSuiteAppSettingIdentity* instructionsShown, const QString& directionsArtwork,
                                   QWidget* parent)
    : StudyPageView(data, answerState, directionsArtwork, QStringLiteral("questionText"), parent), _answerState(answerState), _reviewState(reviewState),
      _instructionsShown(instructionsShown)
{
}

const JRVSuiteToolbarStateIdentity* ReviewAnswerView::toolbarState() const
{
    return _inReview ? _reviewState : _answerState;
}

void ReviewAnswerView::onWillAppear()
{
    StudyPageView::onWillAppear();
    _inReview = modelIsInReview();
    if (_inReview && !isSettingTrue(_instructionsShown)) {
        model().setShowingInstructions(true);
        showInstructions(model().reviewType() == JRVSuiteQuestionStateIdentity::INCORRECT
                             ? JRVSuiteInstructionsIdentity::MC_REVIEW_INCORRECT
                             : JRVSuiteInstructionsIdentity::MC_REVIEW_ALL);
    }
}

bool ReviewAnswerView::isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button)
{
    if (!StudyPageView::isOKToProcess(state, button))
        return false;
    if (!showsInstructions())
        return true;
    if (button == B::PREVIOUS)
        return false;
    if (button != B::NEXT)
        return true;
    // The acknowledgement is stored only for a press the engine will take: while a screen
    // change runs it would refuse the input, and the instructions would never show again.
    JRVSuite* c = controller();
    if (c && c->stateMachine().isInProgress())
        return false;
    AppModel::it().saveAppSetting(_instructionsShown, QStringLiteral("true"));
    setShowsInstructions(false);
    return true;
}
