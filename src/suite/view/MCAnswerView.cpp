#include "MCAnswerView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/MCModel.h"

using S = JRVSuiteToolbarStateIdentity;

MCAnswerView::MCAnswerView(IInputSink* data, QWidget* parent)
    : ReviewAnswerView(data, S::MC_ANSWER, S::MC_ANSWER_REVIEW, JRVSuiteAppSettingIdentity::MC_REVIEW_INSTRUCTIONS_SHOWN,
                       QStringLiteral("MC/directions2"), parent)
{
}

QString MCAnswerView::getLabelText(const QString& labelId) const
{
    if (labelId == QLatin1String("lblCorrectCounter"))
        return stateTotal(QStringLiteral("C"));
    if (labelId == QLatin1String("lblIncorrectCounter"))
        return stateTotal(QStringLiteral("I"));
    return StudyPageView::getLabelText(labelId);
}

CommonModel& MCAnswerView::model() const
{
    return MCModel::it();
}

bool MCAnswerView::modelIsInReview() const
{
    return MCModel::it().isInReview();
}
