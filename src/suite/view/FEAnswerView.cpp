#include "FEAnswerView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/FEModel.h"

using S = JRVSuiteToolbarStateIdentity;

FEAnswerView::FEAnswerView(IInputSink* data, QWidget* parent)
    : ReviewAnswerView(data, S::FE_ANSWER, S::FE_ANSWER_REVIEW, JRVSuiteAppSettingIdentity::FE_REVIEW_INSTRUCTIONS_SHOWN,
                       QStringLiteral("FE/directions2"), parent)
{
}

CommonModel& FEAnswerView::model() const
{
    return FEModel::it();
}

bool FEAnswerView::modelIsInReview() const
{
    return FEModel::it().isInReview();
}
