#include "MCQuestionView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/MCModel.h"

using S = JRVSuiteToolbarStateIdentity;

MCQuestionView::MCQuestionView(IInputSink* data, QWidget* parent)
    : StudyPageView(data, S::MC_QUESTION, QStringLiteral("MC/directions"), QStringLiteral("questionText"), parent)
{
}

CommonModel& MCQuestionView::model() const
{
    return MCModel::it();
}

const JRVSuiteToolbarStateIdentity* MCQuestionView::toolbarState() const
{
    return showsInstructions() ? S::MC_ANSWER_REVIEW : S::MC_QUESTION;
}

void MCQuestionView::onWillAppear()
{
    StudyPageView::onWillAppear();
    if (!isSettingTrue(JRVSuiteAppSettingIdentity::MC_STUDY_INSTRUCTIONS_SHOWN))
        showInstructions(JRVSuiteInstructionsIdentity::MC_STUDY);
    else
        ensureAnswerOrder();
}
