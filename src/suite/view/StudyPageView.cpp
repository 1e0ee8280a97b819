#include "StudyPageView.h"

#include "AppError.h"
#include "Resource.h"
#include "suite/JRVSuiteAppSettingIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/user/AnswerOrderData.h"

#include <QMap>

StudyPageView::StudyPageView(IInputSink* data, const JRVSuiteToolbarStateIdentity* state, QWidget* parent)
    : TitledView(data, state, parent)
{
}

CommonModel* StudyPageView::sessionModel()
{
    return AppModel::it().sessionId() ? CommonModel::modelFor(AppModel::it().sessionAppType()) : nullptr;
}

bool StudyPageView::isSettingTrue(const JRVSuiteAppSettingIdentity* key)
{
    return AppModel::it().getAppSetting(key, QString()) == QLatin1String("true");
}

QString StudyPageView::getViewTitle() const
{
    if (_showsInstructions)
        return Resource::it().getString(QStringLiteral("toolbar.instructions"));
    try {
        CommonModel* model = sessionModel();
        if (!model || model->sessionQuestionCount() <= 0)
            return QString();
        return Resource::it().getString(QStringLiteral("toolbar.study"),
                                        {QString::number(model->currentQuestionIndex() + 1),
                                         QString::number(model->sessionQuestionCount())});
    } catch (const std::exception&) {
        // A title is no reason to stop: without a question there is no place to show.
        return QString();
    }
}

QString StudyPageView::stateTotal(const QString& letter)
{
    try {
        CommonModel* model = sessionModel();
        return model ? QString::number(model->sessionQuestionStateTotals().value(letter)) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

void StudyPageView::ensureAnswerOrder()
{
    CommonModel* model = sessionModel();
    const int questionId = model ? model->currentQuestionId() : 0;
    if (questionId <= 0)
        return;
    try {
        AnswerOrderData::fetch(AppModel::it().sessionId(), questionId);
    } catch (const AppError&) {
        AnswerOrderData::establish(AppModel::it().sessionId(), questionId, true);
    }
}
