#include "FCQuestionView.h"

#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "suite/model/FCModel.h"

FCQuestionView::FCQuestionView(IInputSink* data, QWidget* parent)
    : StudyPageView(data, JRVSuiteToolbarStateIdentity::SA_QUESTION, parent)
{
}

QString FCQuestionView::getLabelText(const QString& labelId) const
{
    if (labelId == QLatin1String("lblGoodPile"))
        return stateTotal(QStringLiteral("C"));
    if (labelId == QLatin1String("lblBadPile"))
        return stateTotal(QStringLiteral("I"));
    return StudyPageView::getLabelText(labelId);
}

void FCQuestionView::onWillAppear()
{
    StudyPageView::onWillAppear();
    // The instructions come in place of the first question; the what's-next step clears the
    // model's flag and brings the same card back.
    if (!isSettingTrue(JRVSuiteAppSettingIdentity::FC_INSTRUCTIONS_SHOWN)) {
        FCModel::it().setShowingInstructions(true);
        setShowsInstructions(true);
    }
}
