#include "FCAnswerView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/FCModel.h"

FCAnswerView::FCAnswerView(IInputSink* data, QWidget* parent)
    : StudyPageView(data, JRVSuiteToolbarStateIdentity::SA_ANSWER, parent)
{
}

QString FCAnswerView::getLabelText(const QString& labelId) const
{
    if (labelId == QLatin1String("lblGoodPile"))
        return stateTotal(QStringLiteral("C"));
    if (labelId == QLatin1String("lblBadPile"))
        return stateTotal(QStringLiteral("I"));
    return StudyPageView::getLabelText(labelId);
}
