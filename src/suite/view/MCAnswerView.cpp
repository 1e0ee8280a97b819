#include "MCAnswerView.h"

#include "controller/StateMachine.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteButtonIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/controller/JRVSuite.h"
#include "suite/model/AppModel.h"
#include "suite/model/MCModel.h"

using B = JRVSuiteButtonIdentity;
using S = JRVSuiteToolbarStateIdentity;

MCAnswerView::MCAnswerView(IInputSink* data, QWidget* parent) : StudyPageView(data, S::MC_ANSWER, parent) {}

const JRVSuiteToolbarStateIdentity* MCAnswerView::toolbarState() const
{
    return _inReview ? S::MC_ANSWER_REVIEW : S::MC_ANSWER;
}

void MCAnswerView::onWillAppear()
{
    StudyPageView::onWillAppear();
    _inReview = MCModel::it().isInReview();
    if (_inReview && !isSettingTrue(JRVSuiteAppSettingIdentity::MC_REVIEW_INSTRUCTIONS_SHOWN)) {
        MCModel::it().setShowingInstructions(true);
        setShowsInstructions(true);
    }
}

bool MCAnswerView::isOKToProcess(const JRVSuiteToolbarStateIdentity* state, const JRVSuiteButtonIdentity* button)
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
    AppModel::it().saveAppSetting(JRVSuiteAppSettingIdentity::MC_REVIEW_INSTRUCTIONS_SHOWN, QStringLiteral("true"));
    setShowsInstructions(false);
    return true;
}

QString MCAnswerView::getLabelText(const QString& labelId) const
{
    if (labelId == QLatin1String("lblCorrectCounter"))
        return stateTotal(QStringLiteral("C"));
    if (labelId == QLatin1String("lblIncorrectCounter"))
        return stateTotal(QStringLiteral("I"));
    return StudyPageView::getLabelText(labelId);
}
