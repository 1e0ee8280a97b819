#include "FEAnswerView.h"

#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/FEModel.h"

using B = JRVSuiteButtonIdentity;
using S = JRVSuiteToolbarStateIdentity;

FEAnswerView::FEAnswerView(IInputSink* data, QWidget* parent) : StudyPageView(data, S::FE_ANSWER, parent) {}

const JRVSuiteToolbarStateIdentity* FEAnswerView::toolbarState() const
{
    return _inReview ? S::FE_ANSWER_REVIEW : S::FE_ANSWER;
}

void FEAnswerView::onWillAppear()
{
    StudyPageView::onWillAppear();
    _inReview = FEModel::it().isInReview();
    if (_inReview && !isSettingTrue(JRVSuiteAppSettingIdentity::FE_REVIEW_INSTRUCTIONS_SHOWN)) {
        FEModel::it().setShowingInstructions(true);
        setShowsInstructions(true);
    }
}

bool FEAnswerView::isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button)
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
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::FE_REVIEW_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    setShowsInstructions(false);
    return true;
}
