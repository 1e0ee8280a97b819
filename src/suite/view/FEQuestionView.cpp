#include "FEQuestionView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteInstructionsIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/FEModel.h"

using S = JRVSuiteToolbarStateIdentity;

FEQuestionView::FEQuestionView(IInputSink* data, QWidget* parent)
    : StudyPageView(data, S::FE_QUESTION, QStringLiteral("FE/directions"), QStringLiteral("questionText"), parent)
{
}

CommonModel& FEQuestionView::model() const
{
    return FEModel::it();
}

const JRVSuiteToolbarStateIdentity* FEQuestionView::toolbarState() const
{
    return showsInstructions() ? S::FE_ANSWER_REVIEW : S::FE_QUESTION;
}

void FEQuestionView::onWillAppear()
{
    StudyPageView::onWillAppear();
    if (FEModel::it().showAnswerImmediately() && !isSettingTrue(JRVSuiteAppSettingIdentity::FE_STUDY_INSTRUCTIONS_SHOWN))
        showInstructions(JRVSuiteInstructionsIdentity::MC_STUDY);
    else
        ensureAnswerOrder();
}
